#!/usr/bin/env bash
# CI for the Windows release (scripts/windows-release.sh), tried under Wine as an
# administrator would, in a throw-away Wine prefix with its own Xvfb display:
#  - the installer's version record carries the CMake version, and kavelo.exe's and
#    kavelo-display.exe's the ones in packaging/windows/version-record*.json;
#  - a silent install (/S) exits 0 and leaves the files, the all-users Start-menu
#    shortcuts and the entry in the installed-programs list; the installed kavelo-gen.exe
#    writes what the Linux kavelo-gen writes, kavelo.exe shows its window and exits 0
#    on Esc, kavelo-display.exe shows its window and exits 0 on Alt+F4; a silent
#    uninstall exits 0 and leaves nothing behind;
#  - installing over an older version leaves none of its files;
#  - the zip unpacks and its programs pass the same checks;
#  - Wine wrote nothing into the home folder.
# Ends with "N passed, M failed" and fails when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh release

jobs=$(nproc)
mingw_dir=build/mingw
native_dir=build/package
release_dir=build/release
install_dir='C:\Program Files\Kavelo'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavelo'

# shellcheck source=scripts/lib/checks.sh
source scripts/lib/checks.sh
# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/wine.sh
source scripts/lib/wine.sh
find_wine

# A throw-away prefix, and a home folder of its own for Wine, checked to stay empty:
# winemenubuilder is off so that the Start-menu shortcut makes no Linux menu entry.
work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-ci-release.XXXXXX")"
wine_home="$work/home"
mkdir "$wine_home" "$work/prefix"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() {
    HOME="$wine_home" "$wine_program" "$@"
}
prefix_dir="$WINEPREFIX/drive_c/Program Files/Kavelo"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
cleanup() {
    HOME="$wine_home" "$wineserver" -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"

# Setting up the prefix takes a while: it runs while the release is built. The
# wineserver stays up until the end so that Wine's services start only once.
HOME="$wine_home" "$wineserver" -p </dev/null >/dev/null 2>&1
wine wineboot --init </dev/null >"$work/wineboot.log" 2>&1 &
wineboot_pid=$!

echo "== Release build"
if bash scripts/windows-release.sh; then
    pass "windows-release.sh"
else
    fail "windows-release.sh"
    echo "$passed passed, $failed failed"
    exit 1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$mingw_dir/CMakeCache.txt")
version4=$version
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] && version4=$version.0
setup="$PWD/$release_dir/kavelo-$version-setup.exe"
zip_file="$PWD/$release_dir/kavelo-$version-win64.zip"
stage="$release_dir/stage"
# The real window's title starts with "Kavelo v" and the major and minor version.
title_pattern="^Kavelo v${version%%.*}\\.$(cut -d. -f2 <<<"$version")"
check "installer $release_dir/$(basename "$setup")" test -f "$setup"
check "zip $release_dir/$(basename "$zip_file")" test -f "$zip_file"

echo "== Native kavelo-gen in $native_dir"
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs" --target kavelo-gen
gen_native="$native_dir/cli/kavelo-gen"

echo "== Version records"
record_holds() { # EXE EXPECTED.json
    x86_64-w64-mingw32-windres -i "$1" -O res -o "$work/record.res" &&
        python3 packaging/windows/check_version_record.py "$work/record.res" "$2"
}
cat >"$work/setup-record.json" <<EOF
{
  "language": "0409",
  "code_page": "04E4",
  "file_version": [${version4//./, }],
  "product_version": [${version4//./, }],
  "file_os": "VOS__WINDOWS32",
  "file_type": "VFT_APP",
  "file_flags": 0,
  "strings": {
    "ProductName": "Kavelo",
    "FileVersion": "$version4",
    "ProductVersion": "$version4",
    "FileDescription": "Kavelo $version Setup",
    "CompanyName": "the Kavelo developers",
    "LegalCopyright": "Copyright (c) 2026 the Kavelo developers"
  },
  "icon": true
}
EOF
check "installer's version record is $version4" record_holds "$setup" "$work/setup-record.json"
check "kavelo.exe's version record and icon" \
    record_holds "$stage/kavelo.exe" packaging/windows/version-record.json
check "kavelo-display.exe's version record and icon" \
    record_holds "$stage/kavelo-display.exe" packaging/windows/version-record-display.json

if ! wait "$wineboot_pid"; then
    cat "$work/wineboot.log"
    fail "Wine prefix creation"
    echo "$passed passed, $failed failed"
    exit 1
fi

# The checks of a folder of installed or unpacked programs.
same_output() { # DIR ARGUMENTS...: kavelo-gen.exe in DIR against the Linux one
    local dir=$1 linux_status wine_status
    shift
    set +e
    "$gen_native" "$@" >"$work/linux.out" 2>/dev/null
    linux_status=$?
    wine "$dir/kavelo-gen.exe" "$@" >"$work/wine.out" 2>/dev/null
    wine_status=$?
    set -e
    [ "$linux_status" -eq "$wine_status" ] ||
        { echo "exit status $wine_status, Linux $linux_status"; return 1; }
    cmp "$work/linux.out" "$work/wine.out"
}
# still_running PID TICKS: waits up to TICKS x 0.2 s for PID to end.
still_running() {
    for _ in $(seq 1 "$2"); do
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.2
    done
    kill -0 "$1" 2>/dev/null
}
closes_on_key() { # PROGRAM TITLE_PATTERN KEY: shows its window and ends with status 0 on KEY
    local pid window="" status title_pattern=$2
    # Started directly, not through wine(), so that $! is the program's own process.
    HOME="$wine_home" "$wine_program" "$1" >"$work/window.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 150); do
        window=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "no window titled like $title_pattern appeared"
        kill "$pid" 2>/dev/null
        wait "$pid"
        cat "$work/window.log"
        return 1
    fi
    echo "window $window: $(xdotool getwindowname "$window")"
    # Wine ignores key events sent to a window, so the key is typed as on a keyboard,
    # into the window once it has the focus. Once: a program that misses it fails.
    timeout 10 xdotool windowfocus --sync "$window" 2>>"$work/xdotool.log" || true
    xdotool key "$3" 2>>"$work/xdotool.log" || true
    if still_running "$pid" 75; then
        echo "still running 15 s after $3"
        kill "$pid"
        wait "$pid"
        cat "$work/window.log"
        return 1
    fi
    set +e
    wait "$pid"
    status=$?
    set -e
    echo "exit status $status"
    [ "$status" -eq 0 ]
}
programs_work() { # DIR LABEL
    check "$2: kavelo-gen.exe writes the default table as on Linux" same_output "$1"
    check "$2: kavelo-gen.exe, GBK and the reversed pin map" \
        same_output "$1" --pins 76543210 --encoding gbk
    check "$2: kavelo-gen.exe --char 7" same_output "$1" --char 7
    check "$2: kavelo-gen.exe, the decoder board's scan module in assembler" \
        same_output "$1" --board decoder --scan --format asm --dialect sdcc
    check "$2: kavelo-gen.exe rejects a bad pin map as on Linux" same_output "$1" --pins 0123456
    check "$2: kavelo.exe shows its window and exits 0 on Esc" \
        closes_on_key "$1/kavelo.exe" "$title_pattern" Escape
    # The designer's window stays on Esc (a slip of the hand loses no design).
    check "$2: kavelo-display.exe shows its window and exits 0 on Alt+F4" \
        closes_on_key "$1/kavelo-display.exe" "^Kavelo 整屏设计" alt+F4
}
# The files of a folder, by name, one a line.
list_files() {
    find "$1" -mindepth 1 -printf '%P\n' | sort
}
# Whether every line of a text file ends in CR LF.
crlf_text() {
    [ -s "$1" ] && ! grep -qv $'\r$' "$1"
}

# Silent installs and uninstalls. An NSIS uninstaller copies itself to the temp
# folder, starts the copy and returns at once, unless told its folder with _?=
# (which must stand unquoted at the end of the command line). So a copy is run in
# place through cmd, which waits for it and returns its exit status.
install() {
    wine "$1" /S
}
uninstall() {
    cp "$prefix_dir/uninstall.exe" "$WINEPREFIX/drive_c/windows/temp/kavelo-uninstall.exe" &&
        wine cmd /c "C:\\windows\\temp\\kavelo-uninstall.exe /S _?=$install_dir"
}
reg_value() { # NAME: the value in the uninstall entry
    wine reg query "$uninstall_key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
reg_is() { # NAME VALUE
    local value
    value=$(reg_value "$1")
    [ "$value" = "$2" ] || { echo "$1 is \"$value\", expected \"$2\""; return 1; }
}
no_uninstall_entry() {
    ! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1
}
# EstimatedSize is in KiB: the release's files, rounded up, as counted when
# the installer was built (the uninstaller is not one of them).
size_estimated() {
    local estimate bytes
    estimate=$(($(reg_value EstimatedSize)))
    bytes=$(find "$stage" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
    echo "EstimatedSize $estimate KiB, the release's files $bytes bytes"
    [ "$estimate" -eq $(((bytes + 1023) / 1024)) ]
}
installed_as_staged() {
    { list_files "$stage"; echo uninstall.exe; } | sort >"$work/staged"
    list_files "$prefix_dir" | diff "$work/staged" - || return 1
    for file in "$stage"/*; do
        cmp "$file" "$prefix_dir/$(basename "$file")" || return 1
    done
}
shortcut_to_kavelo() {
    grep -qaF "$install_dir\\kavelo.exe" "$start_menu/Kavelo.lnk"
}
display_shortcut="$start_menu/Kavelo 整屏设计.lnk"
shortcut_to_display() {
    grep -qaF "$install_dir\\kavelo-display.exe" "$display_shortcut"
}
nothing_left() {
    [ ! -e "$prefix_dir" ] || { list_files "$prefix_dir"; return 1; }
}

echo "== Silent install"
check "setup /S exits 0" install "$setup"
check "installed files are the release's, with uninstall.exe" installed_as_staged
check "all-users Start-menu shortcut to kavelo.exe" shortcut_to_kavelo
check "all-users Start-menu shortcut to kavelo-display.exe" shortcut_to_display
entry=(
    "DisplayName=Kavelo"
    "DisplayVersion=$version"
    "Publisher=the Kavelo developers"
    "DisplayIcon=$install_dir\\kavelo.exe,0"
    "InstallLocation=$install_dir"
    "UninstallString=\"$install_dir\\uninstall.exe\""
    "QuietUninstallString=\"$install_dir\\uninstall.exe\" /S"
    "NoModify=0x1"
    "NoRepair=0x1"
)
for pair in "${entry[@]}"; do
    check "uninstall entry: $pair" reg_is "${pair%%=*}" "${pair#*=}"
done
check "uninstall entry: EstimatedSize" size_estimated
programs_work "$prefix_dir" "installed"

echo "== Silent uninstall"
check "uninstall.exe /S exits 0" uninstall
check "no installed file left" nothing_left
check "no Start-menu shortcut left" test ! -e "$start_menu/Kavelo.lnk"
check "no Start-menu shortcut to kavelo-display.exe left" test ! -e "$display_shortcut"
check "no uninstall entry left" no_uninstall_entry

echo "== Upgrade over an older version"
# The older version is this release as 0.9.0 with one file more.
mkdir "$work/old-stage"
cp "$stage"/* "$work/old-stage/"
echo "only in 0.9.0" >"$work/old-stage/OLD-NOTES.txt"
bash packaging/windows/make-installer.sh 0.9.0 "$work/old-stage" "$work/kavelo-0.9.0-setup.exe"
check "0.9.0 setup /S exits 0" install "$work/kavelo-0.9.0-setup.exe"
check "0.9.0 installed with its own file" test -f "$prefix_dir/OLD-NOTES.txt"
check "$version setup /S over 0.9.0 exits 0" install "$setup"
check "installed files are exactly the $version release's" installed_as_staged
check "uninstall entry: DisplayVersion $version" reg_is DisplayVersion "$version"
check "shortcut kept" shortcut_to_kavelo
check "kavelo-display.exe's shortcut kept" shortcut_to_display
check "uninstall after the upgrade exits 0" uninstall
check "nothing left after the upgrade's uninstall" nothing_left
check "no uninstall entry left after the upgrade's uninstall" no_uninstall_entry

echo "== Portable zip"
zip_dir="$work/zip/kavelo-$version"
check "unzip $(basename "$zip_file")" unzip -q "$zip_file" -d "$work/zip"
zip_holds_the_release() {
    [ "$(find "$work/zip" -mindepth 1 -maxdepth 1 -printf '%P\n')" = "kavelo-$version" ] ||
        { echo "the zip has more than the folder kavelo-$version"; return 1; }
    list_files "$zip_dir" | diff <(list_files "$stage") -
}
check "zip holds kavelo-$version/ with the release's files" zip_holds_the_release
for text in README.txt LICENSE.txt kavelo-gen.txt; do
    check "$text has CR LF line ends" crlf_text "$zip_dir/$text"
done
licence_text() {
    tr -d '\r' <"$zip_dir/LICENSE.txt" | cmp - LICENSE
}
check "LICENSE.txt is LICENSE" licence_text
programs_work "$zip_dir" "zip"

echo "== Home folder"
home_untouched() {
    [ -z "$(list_files "$wine_home")" ] || { list_files "$wine_home"; return 1; }
}
check "nothing written into the home folder" home_untouched

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
