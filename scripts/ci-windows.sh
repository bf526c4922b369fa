#!/usr/bin/env bash
# CI for the Windows side, run on Debian:
#  - the resource scripts resources/kavelo.rc and resources/kavelo-display.rc compiled
#    with windres must carry the version record and the icon;
#  - everything cross-built with MinGW-w64 (build/mingw): the window programs kavelo.exe
#    and kavelo-display.exe (the Win32 back end) must import nothing but Windows system
#    DLLs;
#  - the engine tests and the Win32 window tests run under Wine, the window tests on a
#    virtual X server of their own, with real input; the window again at 120, 144 and
#    192 DPI (with the output box's lines), with another button-face colour, and under a
#    Chinese locale; the user scenarios and the contract of native_window.h under an
#    English and a Chinese Wine;
#  - kavelo-gen.exe must write byte for byte what the Linux kavelo-gen (build/package)
#    writes, with the same exit status.
# Ends with "N passed, M failed" and fails when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh windows

jobs=$(nproc)
mingw_dir=build/mingw
native_dir=build/package
wine_run=scripts/lib/wine-run.sh

# shellcheck source=scripts/lib/checks.sh
source scripts/lib/checks.sh
# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/wine.sh
source scripts/lib/wine.sh

# The Wine prefix lives in the build tree and is kept for the next run; setting it
# up takes a while, so it is done in the background while the cross build runs. The
# wineserver is started first and kept running: Wine's service processes then start
# once and live until the end. Started later by a test program they would inherit
# its output pipe and keep it open, so ctest would wait for them.
mkdir -p "$mingw_dir"
WINEPREFIX="$PWD/$mingw_dir/wine-prefix"
export WINEPREFIX WINEDEBUG=-all DISPLAY='' WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
find_wine
work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-ci-windows.XXXXXX")"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual X server of our own for the window tests, with room for the window at
# 200 % (1438 x 726 and its frame). Wine reaches it through wine-run.sh alone.
start_xvfb "$work" 1920x1200x24
export KAVELO_WINE_DISPLAY=$DISPLAY DISPLAY=''
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1 || true
scripts/lib/wine-prefix.sh "$WINEPREFIX" </dev/null >"$work/wineboot.log" 2>&1 &
wineboot_pid=$!

echo "== Version records (windres)"
mkdir -p "$mingw_dir"
for program in kavelo:version-record kavelo-display:version-record-display; do
    rc=${program%%:*}
    if x86_64-w64-mingw32-windres --input-format=rc --output-format=res -I resources \
            "resources/$rc.rc" -o "$mingw_dir/$rc.res" &&
        python3 packaging/windows/check_version_record.py "$mingw_dir/$rc.res" \
            "packaging/windows/${program#*:}.json"; then
        pass "version record and icon in the compiled resources/$rc.rc"
    else
        fail "version record and icon in the compiled resources/$rc.rc"
    fi
done

echo "== Cross build (MinGW-w64) in $mingw_dir"
cmake --preset mingw
cmake --build --preset mingw -j "$jobs" \
    --target kavelo kavelo-display kavelo_win32_tests kavelo_win32_storm kavelo_engine_tests kavelo_encoding_tests kavelo_core_tests kavelo-gen
gen_exe="$mingw_dir/cli/kavelo-gen.exe"
window_exe="$mingw_dir/window/kavelo.exe"
display_exe="$mingw_dir/window/kavelo-display.exe"

# Nothing but Windows system DLLs: the C++ runtime and winpthread are linked in
# (comdlg32: the save dialog).
system_dlls='^(KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|SHELL32|ADVAPI32|msvcrt)\.dll$'
for exe in "$window_exe" "$display_exe" "$gen_exe" "$mingw_dir/tests/engine/kavelo_engine_tests.exe"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    others=$(grep -viE "$system_dlls" <<<"$dlls" || true)
    if [ -n "$others" ]; then
        fail "$(basename "$exe") imports more than system DLLs: $(tr '\n' ' ' <<<"$others")"
    else
        pass "$(basename "$exe") imports only system DLLs ($(tr '\n' ' ' <<<"$dlls"))"
    fi
done

echo "== Native kavelo-gen in $native_dir"
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs" --target kavelo-gen
gen_native="$native_dir/cli/kavelo-gen"

wait "$wineboot_pid" || { cat "$work/wineboot.log"; fail "Wine prefix creation"; }
# Wine's services and its desktop start now, under the server that stays up and with the
# tests' display, rather than under a test program, whose output they would hold open.
"$wine_run" wineboot </dev/null >>"$work/wineboot.log" 2>&1 || true

# The toolkit-free test programs run straight from here, their output into a file:
# a Wine service that a program starts keeps the program's output pipe open, which
# would keep a reader of that pipe (ctest listing the tests) waiting.
for suite in engine encoding core; do
    echo "== ${suite} tests under Wine"
    exe="$mingw_dir/tests/$suite/kavelo_${suite}_tests.exe"
    if KAVELO_WINE_DISPLAY='' "$wine_run" "$exe" >"$work/$suite.log" 2>&1 </dev/null; then
        pass "$suite tests under Wine ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$work/$suite.log"))"
    else
        cat "$work/$suite.log"
        fail "$suite tests under Wine"
    fi
done

echo "== Win32 window tests under Wine on display $KAVELO_WINE_DISPLAY"
# The scenario and contract tables run below, once per locale.
if ctest --test-dir "$mingw_dir/tests/win32" --output-on-failure --no-tests=error \
        --timeout 300 -E '^win32\.(Scenarios|Contract|DisplayScenarios)/'; then
    pass "Win32 window tests under Wine"
else
    fail "Win32 window tests under Wine"
fi

# A window test program, its output into LOG.
run_program_tests() {
    local program=$1 log=$2
    shift 2
    "$wine_run" "$program" "$@" >"$log" 2>&1 </dev/null
}
win32_tests="$mingw_dir/tests/win32/kavelo_win32_tests.exe"
# The shared driven tests: the storm, the scenario table and the contract table.
win32_driven="$mingw_dir/tests/win32/kavelo_win32_storm.exe"
run_window_tests() { run_program_tests "$win32_tests" "$@"; }
# The contract's row on the output box's lines, which a scale's font can break.
lines_row='Contract/*six_lines*'
set_registry() {  # key value type data
    "$wine_run" reg add "$1" /v "$2" /t "$3" /d "$4" /f </dev/null >/dev/null 2>&1
}
# The wineserver holds the system colours of its session: a new one reads them anew.
restart_wineserver() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    "$wineserver" -p </dev/null >/dev/null 2>&1 || true
    "$wine_run" wineboot </dev/null >/dev/null 2>&1 || true
}

echo "== The Win32 window at 120, 144 and 192 DPI"
# LogPixels is read as each program starts. (96 DPI: the window tests above.) A
# Chinese Windows has another default GUI font, whose glyphs grow otherwise.
desktop='HKCU\Control Panel\Desktop'
for dpi in 120 144 192; do
    set_registry "$desktop" LogPixels REG_DWORD "$dpi"
    for locale in en_US.UTF-8 zh_CN.UTF-8; do
        log="$work/dpi-$dpi-$locale.log"
        if LC_ALL=$locale LANG=$locale run_window_tests "$log" --gtest_filter='ScaledWindow.*'; then
            pass "the window at $dpi DPI under $locale: client area, controls, fonts, texts and segments scaled"
        else
            cat "$log"
            fail "the window at $dpi DPI under $locale"
        fi
        if LC_ALL=$locale LANG=$locale run_program_tests "$win32_driven" "$log" --gtest_filter="$lines_row"; then
            pass "the output box at $dpi DPI under $locale shows its six lines unbroken"
        else
            cat "$log"
            fail "the output box at $dpi DPI under $locale shows its six lines unbroken"
        fi
    done
done
set_registry "$desktop" LogPixels REG_DWORD 96

echo "== The system's face colour and default GUI font"
# Another button-face colour, as a desktop theme or a high-contrast scheme gives.
colours='HKCU\Control Panel\Colors'
face_before=$("$wine_run" reg query "$colours" /v ButtonFace </dev/null 2>/dev/null |
    sed -n 's/.*REG_SZ *//p' | tr -d '\r')
set_registry "$colours" ButtonFace REG_SZ '212 208 200'
restart_wineserver
if KAVELO_TEST_FACE='212 208 200' run_window_tests "$work/face.log" --gtest_filter='SystemLook.*'; then
    pass "the window's face follows the system's button face"
else
    cat "$work/face.log"
    fail "the window's face follows the system's button face"
fi
set_registry "$colours" ButtonFace REG_SZ "${face_before:-240 240 240}"
restart_wineserver
echo "== A black colour scheme"
# Wine refuses the high-contrast flag; a black scheme in the registry stands for
# one: every caption must read on it (4.5:1), measured on the screen.
dark_scheme=(Window '0 0 0' WindowText '255 255 255' ButtonFace '0 0 0' ButtonText '255 255 255'
    Hilight '26 235 255' HilightText '0 0 0' GrayText '63 242 63')
declare -A colours_before=()
for ((i = 0; i < ${#dark_scheme[@]}; i += 2)); do
    name=${dark_scheme[i]}
    colours_before[$name]=$("$wine_run" reg query "$colours" /v "$name" </dev/null 2>/dev/null |
        sed -n 's/.*REG_SZ *//p' | tr -d '\r')
    set_registry "$colours" "$name" REG_SZ "${dark_scheme[i + 1]}"
done
restart_wineserver
if KAVELO_TEST_DARK=1 run_window_tests "$work/dark.log" --gtest_filter='DarkScheme.*'; then
    pass "every caption reads on a black scheme ($(grep -o 'contrast [0-9.]*' "$work/dark.log" | sort -t' ' -k2 -g | head -n 1 | sed 's/contrast /lowest /'):1)"
else
    cat "$work/dark.log"
    fail "every caption reads on a black scheme"
fi
for name in "${!colours_before[@]}"; do
    if [ -n "${colours_before[$name]}" ]; then
        set_registry "$colours" "$name" REG_SZ "${colours_before[$name]}"
    else
        "$wine_run" reg delete "$colours" /v "$name" /f </dev/null >/dev/null 2>&1 || true
    fi
done
restart_wineserver
# A Chinese Windows: ANSI code page 936, where the default GUI font is 宋体.
if LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 run_window_tests "$work/zh.log" --gtest_filter='SystemLook.*:ScaledWindow.*' &&
    grep -q '^\[       OK \] SystemLook.OnAChineseWindowsTheDefaultGuiFontIsSongti' "$work/zh.log"; then
    pass "under zh_CN.UTF-8 (code page 936) the default GUI font is 宋体"
else
    cat "$work/zh.log"
    fail "under zh_CN.UTF-8 (code page 936) the default GUI font is 宋体"
fi

# The user scenarios (the main window's and the display designer's) and the
# contract of native_window.h run under an English and a Chinese Wine: Wine takes the Windows locale, and with it the ANSI code
# page (1252 or 936), from the Unix locale (scripts/deps.sh has generated both).
scenario_locales=(en_US.UTF-8 zh_CN.UTF-8)
have_locale() { [ "$(LC_ALL="$1" locale charmap 2>/dev/null)" = UTF-8 ]; }
for wanted in "${scenario_locales[@]}"; do
    if ! have_locale "$wanted"; then
        fail "the locale $wanted exists (scripts/deps.sh windows makes it as root)"
        continue
    fi
    echo "== User scenarios and the contract of native_window.h under Wine in $wanted"
    log="$work/scenarios-$wanted.log"
    if LC_ALL=$wanted LANG=$wanted run_program_tests "$win32_driven" "$log" \
        --gtest_filter='Scenarios/*:Contract/*:DisplayScenarios/*'; then
        pass "user scenarios and the contract under Wine in $wanted ($(grep -c '^\[       OK \]' "$log") played, $(grep -c '^\[  SKIPPED \] .*(' "$log") skipped)"
    else
        cat "$log"
        fail "user scenarios and the contract under Wine in $wanted"
    fi
done

echo "== kavelo-gen.exe against the Linux kavelo-gen"
# Each case: the arguments, separated by blanks; the table of other characters,
# glyphs, names and the assembler formats among them.
cases=(
    ""
    "--encoding utf-8"
    "--encoding gbk"
    "--pins 76543210 --encoding utf-8"
    "--pins 76543210 --encoding gbk"
    "--pins 70615243 --encoding gbk"
    "--dialect sdcc --pins 76543210 --encoding gbk"
    "--dialect c"
    "--char 7 --encoding gbk"
    "--char b"
    "--segments 01110110 --pins 76543210"
    "--pins 00000000 --encoding gbk"
    "--pins 0123456"
    "--chars 0123456789AbcdEF --encoding gbk"
    "--chars HLPU-_=rno --names seg_k,seg_a --pins 53172064 --encoding gbk"
    "--format asm --chars 0123456789AbcdEFHLPU --pins 76543210 --encoding gbk"
    "--format asm --dialect sdcc --glyph 1=ef --glyph 7=aef --chars 17-"
    "--glyph r=egdp --char r"
    "--segments bcefg"
    "--chars HXZ"
    "--dialect c --format asm"
    "--glyph r=egg"
    "--chars °C --encoding gbk"
    "--digits 4 --digit-on high --encoding gbk"
    "--digits 8 --digit-select decoder --digit-pins 234 --format asm --dialect sdcc"
    "--digits 3 --digit-pins 765 --names seg_k,seg_a,sel --format asm"
    "--dp --only anode --pins 53172064 --encoding gbk"
    "--ascii --only cathode --glyph c=deg"
    "--scan --digits 4 --crystal 11.0592 --dialect sdcc --encoding gbk"
    "--scan --digits 8 --only anode --segment-port P1 --digit-port P3 --refresh 60"
    "--scan --digits 4 --refresh 1"
    "--board list"
    "--board direct --self-test --dialect sdcc"
    "--board two-latch --self-test --dialect keil --encoding gbk"
    "--board direct --demo -12.5 --dialect sdcc"
    "--board decoder --ascii --demo HELLO --dialect keil --encoding gbk"
    "--flip --chars 0123456789AbcdEF"
    "--board decoder --scan --mirror --ascii --dialect sdcc"
    "--board shift595 --scan --flip --format asm --dialect keil"
    "--board decoder-latch --scan --cycle 1 --timer 1 --crystal 24 --dialect sdcc"
    "--board direct --scan --refresh 50 --dialect keil"
    "--board nosuch"
    "--board shift595 --scan --latch-enable P2.6,P2.7"
    "--self-test --format asm"
    "--bogus"
    "--version"
)
# Every preset's scan module, in C and in assembler, for both tool chains.
for board in direct decoder two-latch decoder-latch shift595 decoder-enable; do
    for dialect in sdcc keil; do
        cases+=("--board $board --scan --dialect $dialect" "--board $board --scan --format asm --dialect $dialect")
    done
done
for args in "${cases[@]}"; do
    read -r -a argv <<<"$args"
    set +e
    "$gen_native" "${argv[@]}" >"$work/linux.out" 2>"$work/linux.err"
    linux_status=$?
    # Wine reads the arguments in the locale's encoding: UTF-8, as on Linux.
    LC_ALL=C.UTF-8 KAVELO_WINE_DISPLAY='' "$wine_run" "$gen_exe" "${argv[@]}" >"$work/wine.out" 2>"$work/wine.err"
    wine_status=$?
    set -e
    label="kavelo-gen ${args:-(no arguments)}"
    # Standard error is text for people: on Windows its lines end in CR LF, and Wine
    # may add notes of its own.
    sed -e '/^wine: /d' -e 's/\r$//' "$work/wine.err" >"$work/wine.err.lf"
    if [ "$linux_status" -ne "$wine_status" ]; then
        fail "$label: exit status $wine_status under Wine, $linux_status on Linux"
        cat "$work/wine.err"
    elif ! cmp -s "$work/linux.out" "$work/wine.out"; then
        fail "$label: standard output differs (Linux $(wc -c <"$work/linux.out") bytes, Wine $(wc -c <"$work/wine.out") bytes)"
        cmp "$work/linux.out" "$work/wine.out" || true
    elif ! cmp -s "$work/linux.err" "$work/wine.err.lf"; then
        fail "$label: standard error differs"
        diff "$work/linux.err" "$work/wine.err.lf" || true
    elif [ ! -s "$work/linux.out" ] && [ ! -s "$work/linux.err" ]; then
        fail "$label: printed nothing"
    else
        pass "$label: same output ($(wc -c <"$work/linux.out") bytes), exit status $linux_status"
    fi
done

echo "== kavelo-gen.exe in the user's language"
# Messages and the help are text for the console: in the user's language, in the
# console's code page (936 under a Chinese Wine), whatever --encoding says.
for wanted in en_US.UTF-8 zh_CN.UTF-8; do
    have_locale "$wanted" || { fail "the locale $wanted exists"; continue; }
    # English texts are ASCII but for the glyph list's °, whose byte differs
    # between the OEM and the ANSI code page; a Chinese Windows has 936 for both.
    all_args=("--bogus" "--pins 0123456 --encoding gbk" "--board list" "--board nosuch")
    [ "$wanted" = zh_CN.UTF-8 ] && all_args+=("--help")
    for args in "${all_args[@]}"; do
        read -r -a argv <<<"$args"
        set +e
        LC_ALL=$wanted LANG=$wanted "$gen_native" "${argv[@]}" >"$work/linux.out" 2>"$work/linux.err"
        linux_status=$?
        LC_ALL=$wanted LANG=$wanted KAVELO_WINE_DISPLAY='' "$wine_run" "$gen_exe" "${argv[@]}" \
            >"$work/wine.out" 2>"$work/wine.err"
        wine_status=$?
        set -e
        code_page=CP1252
        [ "$wanted" = zh_CN.UTF-8 ] && code_page=GBK
        # The Linux texts as a Windows console of that code page shows them.
        iconv -f UTF-8 -t "$code_page" "$work/linux.out" >"$work/linux.out.cp"
        sed -e '/^wine: /d' -e 's/\r$//' "$work/wine.err" | iconv -f "$code_page" -t UTF-8 >"$work/wine.err.lf"
        label="kavelo-gen.exe $args under $wanted"
        if [ "$linux_status" -eq "$wine_status" ] && cmp -s "$work/linux.out.cp" "$work/wine.out" &&
            cmp -s "$work/linux.err" "$work/wine.err.lf"; then
            pass "$label: the Linux texts in code page $code_page"
        else
            fail "$label: exit status $wine_status (Linux $linux_status), or the texts differ"
            diff "$work/linux.err" "$work/wine.err.lf" || true
            cmp "$work/linux.out.cp" "$work/wine.out" || true
        fi
    done
done

echo "== kavelo-gen.exe --output"
# The file holds what the Linux kavelo-gen prints; a failed run leaves it alone.
out_dir="$work/output"
mkdir -p "$out_dir/folder"
"$gen_native" --dialect sdcc --encoding gbk >"$work/linux.out"
set +e
"$wine_run" "$gen_exe" --dialect sdcc --encoding gbk --output "$out_dir/table.h" \
    >"$work/wine.out" 2>"$work/wine.err"
status=$?
set -e
if [ "$status" -eq 0 ] && cmp -s "$work/linux.out" "$out_dir/table.h" && [ ! -s "$work/wine.out" ]; then
    pass "kavelo-gen.exe --output writes the table"
else
    fail "kavelo-gen.exe --output writes the table (exit status $status)"
    cat "$work/wine.err"
fi
for target in "$out_dir/missing/table.h" "$out_dir/folder"; do
    set +e
    "$wine_run" "$gen_exe" --output "$target" >"$work/wine.out" 2>"$work/wine.err"
    status=$?
    set -e
    if [ "$status" -eq 3 ] && grep -q '^kavelo-gen: cannot write ' "$work/wine.err" &&
        cmp -s "$work/linux.out" "$out_dir/table.h" &&
        [ "$(ls -A "$out_dir")" = "$(printf 'folder\ntable.h')" ] && [ -z "$(ls -A "$out_dir/folder")" ]; then
        pass "kavelo-gen.exe --output ${target#"$out_dir"/}: exit status 3, nothing written"
    else
        fail "kavelo-gen.exe --output ${target#"$out_dir"/}: exit status $status"
        cat "$work/wine.err"
        ls -A "$out_dir"
    fi
done

echo "== kavelo-gen.exe --header"
# The header and the definitions hold what the Linux kavelo-gen writes.
header_dir="$work/header"
mkdir -p "$header_dir/linux" "$header_dir/wine"
header_args=(--scan --digits 4 --dialect sdcc --encoding gbk)
"$gen_native" "${header_args[@]}" --header "$header_dir/linux/display.h" \
    --output "$header_dir/linux/display.c"
set +e
"$wine_run" "$gen_exe" "${header_args[@]}" --header "$header_dir/wine/display.h" \
    --output "$header_dir/wine/display.c" >"$work/wine.out" 2>"$work/wine.err"
status=$?
set -e
if [ "$status" -eq 0 ] && cmp -s "$header_dir/linux/display.h" "$header_dir/wine/display.h" &&
    cmp -s "$header_dir/linux/display.c" "$header_dir/wine/display.c"; then
    pass "kavelo-gen.exe --header writes the header and the definitions"
else
    fail "kavelo-gen.exe --header writes the header and the definitions (exit status $status)"
    cat "$work/wine.err"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
