#!/usr/bin/env bash
# CI for the Debian package: checks the desktop entries, the AppStream metainfo and the
# man page, builds a Release tree in build/package, makes kavelo_*.deb with CPack,
# checks its fields, contents and copyright file, installs it with apt-get and
# smoke-tests the installed programs: /usr/bin/kavelo-gen prints what the built one
# prints, each installed menu entry starts an installed program with an installed icon,
# and /usr/bin/kavelo and the display designer /usr/bin/kavelo-display open their
# windows under Xvfb and exit with status 0 when closed (kavelo by Esc, kavelo-display,
# which Esc does not close, by its close button's message). The package is removed
# again at the end.
# Ends with "N passed, M failed" and fails when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh package

jobs=$(nproc)
build_dir=build/package

# shellcheck source=scripts/lib/checks.sh
source scripts/lib/checks.sh
# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh

work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-ci-package.XXXXXX")"
installed_here=0
cleanup() {
    if [ "$installed_here" -eq 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 remove -y -qq kavelo \
            >/dev/null 2>&1 || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# The window programs of the package, each with its menu entry, AppStream data and icon
# of the same names. The display designer is in the tree once its entry point is.
window_programs=(kavelo)
[ -f window/qt/display_main.cpp ] && window_programs+=(kavelo-display)
component_id() {
    case "$1" in
        kavelo) echo io.kavelo.Kavelo ;;
        kavelo-display) echo io.kavelo.KaveloDisplay ;;
    esac
}

echo "== Desktop integration files"
for program in kavelo kavelo-display; do
    check "$(component_id "$program") metainfo passes appstreamcli validate" \
        appstreamcli validate --no-net "packaging/$(component_id "$program").metainfo.xml"
    check "$program.desktop passes desktop-file-validate" \
        desktop-file-validate "packaging/$program.desktop"
done
# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group.
desktop_key() {
    awk -v key="$2" '/^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 {
            print substr($0, length(key) + 2); exit }' "$1"
}
entry_names_program() {
    local file=packaging/$1.desktop
    if [ "$(desktop_key "$file" Exec)" != "$1" ] || [ "$(desktop_key "$file" Icon)" != "$1" ]; then
        echo "$file: Exec and Icon must both be $1"
        return 1
    fi
}
metainfo_names_program() {
    local file
    file=packaging/$(component_id "$1").metainfo.xml
    if ! grep -qF "<launchable type=\"desktop-id\">$1.desktop</launchable>" "$file" ||
        ! grep -qF "<binary>$1</binary>" "$file"; then
        echo "$file must launch $1.desktop and provide the binary $1"
        return 1
    fi
}
display_names() {
    local file=packaging/kavelo-display.desktop
    if [ "$(desktop_key "$file" Name)" != "Kavelo Display" ] ||
        [ "$(desktop_key "$file" 'Name[zh_CN]')" != "Kavelo 整屏设计" ] ||
        [ "$(desktop_key "$file" Categories)" != "Development;Electronics;" ]; then
        echo "$file: Name, Name[zh_CN] or Categories differ"
        return 1
    fi
}
for program in kavelo kavelo-display; do
    check "$program.desktop starts $program with the icon $program" entry_names_program "$program"
    check "$(component_id "$program") launches $program.desktop" metainfo_names_program "$program"
done
check "kavelo-display.desktop: Kavelo Display, Kavelo 整屏设计, Development;Electronics;" display_names
man_lint() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 preconv "$1" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}
check "man page renders without warnings" man_lint packaging/kavelo-gen.1
check "Chinese man page renders without warnings" man_lint packaging/kavelo-gen.zh_CN.1

echo "== Release build and cpack in $build_dir"
cmake --preset package
cmake --build --preset package -j "$jobs"
rm -f "$build_dir"/kavelo_*.deb
(cd "$build_dir" && cpack -G DEB)
debs=("$build_dir"/kavelo_*.deb)
if [ ! -f "${debs[0]}" ]; then
    fail "cpack made no kavelo_*.deb"
    echo "$passed passed, $failed failed"
    exit 1
fi
deb="$(realpath "${debs[0]}")"
pass "cpack made $(basename "$deb")"

echo "== Package fields"
field_is() {
    local value
    value=$(dpkg-deb -f "$deb" "$1")
    [ "$value" = "$2" ] || { echo "$1 is \"$value\", expected \"$2\""; return 1; }
}
check "Package: kavelo" field_is Package kavelo
check "Version: 1.0.0" field_is Version 1.0.0
check "Section: devel" field_is Section devel
check "Maintainer" field_is Maintainer "Kavelo 开发组 <dev@kavelo.invalid>"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line, without version constraints.
sed -e 's/([^)]*)//g' -e 's/ *, */\n/g' -e 's/ //g' <<<"$depends" >"$work/depends"
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-arphic-uming fonts-arphic-ukai; do
    check "depends on $dep" grep -qxF "$dep" "$work/depends"
done

echo "== Package contents"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
expected_files=(
    /usr/bin/kavelo-gen
    /usr/share/man/man1/kavelo-gen.1.gz
    /usr/share/man/zh_CN/man1/kavelo-gen.1.gz
    /usr/share/doc/kavelo/copyright
)
for program in "${window_programs[@]}"; do
    expected_files+=(
        "/usr/bin/$program"
        "/usr/share/applications/$program.desktop"
        "/usr/share/metainfo/$(component_id "$program").metainfo.xml"
    )
    shopt -s nullglob
    icons=(resources/icons/hicolor/*/apps/"$program".png)
    shopt -u nullglob
    check "hicolor icons of $program in resources/icons" test "${#icons[@]}" -gt 0
    for icon in "${icons[@]}"; do
        expected_files+=("/usr/share/${icon#resources/}")
    done
done
for file in "${expected_files[@]}"; do
    check "package holds $file" grep -qxF "$file" "$work/contents"
done

# The installed files are the committed ones, byte for byte.
same_as_packaged() {
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ".$1" | cmp - "$2"
}
for program in "${window_programs[@]}"; do
    check "packaged $program.desktop is packaging/$program.desktop" \
        same_as_packaged "/usr/share/applications/$program.desktop" "packaging/$program.desktop"
    check "packaged $program icon of 48 pixels is the committed one" \
        same_as_packaged "/usr/share/icons/hicolor/48x48/apps/$program.png" \
        "resources/icons/hicolor/48x48/apps/$program.png"
done
binary_is_elf() {
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ".$1" >"$work/binary"
    file -b "$work/binary" | grep -qE '^ELF 64-bit LSB (pie )?executable' ||
        { echo "$1: $(file -b "$work/binary")"; return 1; }
}
for program in "${window_programs[@]}" kavelo-gen; do
    check "/usr/bin/$program is a 64-bit ELF program" binary_is_elf "/usr/bin/$program"
done

echo "== Copyright file"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/kavelo/copyright >"$work/copyright" ||
    true
# Debian's machine-readable format: a header paragraph naming the format, a Files
# paragraph for every file under the licence, and the licence text, indented, with
# "." for blank lines, the same as LICENSE without its title.
copyright_header() {
    head -n 1 "$work/copyright" |
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
}
check "copyright names the machine-readable format" copyright_header
copyright_files() {
    awk -v RS= '/(^|\n)Files: \*\n/ && /\nCopyright: 2026 the Kavelo developers\n/ &&
        /\nLicense: Expat(\n|$)/ { found = 1 } END { exit !found }' "$work/copyright"
}
check "copyright: Files: * under Expat, 2026 the Kavelo developers" copyright_files
copyright_text() {
    awk -v RS= '/^License: Expat\n/' "$work/copyright" | tail -n +2 |
        sed -e 's/^ //' -e 's/^\.$//' >"$work/licence.deb"
    tail -n +3 LICENSE | diff - "$work/licence.deb"
}
check "copyright holds the text of LICENSE" copyright_text

echo "== Install with apt-get"
# A package of the same version would be kept as it is, so drop an older build first.
if dpkg-query -W -f='${Status}' kavelo 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 remove -y -qq kavelo
fi
installed_here=1
if DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$deb"; then
    pass "apt-get install $(basename "$deb")"
else
    fail "apt-get install $(basename "$deb")"
    echo "$passed passed, $failed failed"
    exit 1
fi

echo "== Installed kavelo-gen"
same_output() {
    "$build_dir/cli/kavelo-gen" "$@" >"$work/built.out"
    /usr/bin/kavelo-gen "$@" >"$work/installed.out"
    cmp "$work/built.out" "$work/installed.out"
}
check "installed kavelo-gen prints the default table as the built one" same_output
check "same in GBK" same_output --encoding gbk
check "same for the reversed pin map" same_output --pins 76543210 --encoding gbk
gbk_table_shape() {
    local size
    /usr/bin/kavelo-gen --encoding gbk >"$work/table.gbk"
    size=$(wc -c <"$work/table.gbk")
    [ "$size" -eq 464 ] || { echo "GBK table is $size bytes, expected 462 + CR LF"; return 1; }
    [ "$(tail -c 2 "$work/table.gbk" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
        { echo "GBK table does not end in CR LF"; return 1; }
}
check "installed GBK table is 462 bytes + CR LF" gbk_table_shape
man_finds_page() {
    [ "$(man -w kavelo-gen)" = /usr/share/man/man1/kavelo-gen.1.gz ]
}
check "man kavelo-gen finds the installed page" man_finds_page
man_finds_chinese_page() {
    # -L: the check needs no zh_CN locale generated on the machine.
    [ "$(man -L zh_CN -w kavelo-gen)" = /usr/share/man/zh_CN/man1/kavelo-gen.1.gz ]
}
check "man kavelo-gen under zh_CN finds the Chinese page" man_finds_chinese_page

echo "== Installed menu entries"
# What the menu starts: each installed entry's program in /usr/bin, its icon in the
# hicolor theme, and AppStream data that launches it.
installed_entry_resolves() {
    local file=/usr/share/applications/$1.desktop exec icon
    exec=$(desktop_key "$file" Exec)
    icon=$(desktop_key "$file" Icon)
    [ -x "/usr/bin/$exec" ] || { echo "$file: Exec=$exec is not an installed program"; return 1; }
    compgen -G "/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
        { echo "$file: Icon=$icon is not in the hicolor theme"; return 1; }
    grep -qF "<launchable type=\"desktop-id\">$1.desktop</launchable>" \
        "/usr/share/metainfo/$(component_id "$1").metainfo.xml"
}
for program in "${window_programs[@]}"; do
    check "installed $program.desktop starts an installed program with an installed icon" \
        installed_entry_resolves "$program"
done

echo "== Installed window programs under Xvfb"
# Runs on a virtual X server of its own: starts PROGRAM, waits for a window whose name
# holds TITLE, closes it (HOW: esc types Esc into it; close sends it the close button's
# message through CLOSER, scripts/lib/close_x_window.py) and expects the process to
# end with status 0 on its own. Settings the program keeps go to the scratch folder,
# not the home folder.
# Usage: window_smoke.sh SCRATCH PROGRAM TITLE esc|close CLOSER
cat >"$work/window_smoke.sh" <<'EOF'
#!/usr/bin/env bash
set -u
program=$2
title=$3
how=$4
closer=$5
export XDG_CONFIG_HOME="$1/config-$program"
"/usr/bin/$program" >"$1/$program.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "no window named $title appeared"
    kill "$pid" 2>/dev/null
    cat "$1/$program.log"
    exit 1
fi
echo "window $window: $(xdotool getwindowname "$window")"
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
    echo "$program ended before it was closed"
    cat "$1/$program.log"
    exit 1
fi
if [ "$how" = esc ]; then
    # Esc typed as on a keyboard, once, into the window with the focus. The key release
    # may find the window gone already: xdotool's complaint goes to the log.
    timeout 10 xdotool windowfocus --sync "$window" key Escape 2>>"$1/xdotool.log"
else
    timeout 10 python3 "$closer" "$window" || { echo "the close message was not sent"; exit 1; }
fi
# still_running TICKS: waits up to TICKS x 0.2 s for the program to end.
still_running() {
    for _ in $(seq 1 "$1"); do
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null
}
if still_running 75; then
    echo "$program still runs 15 s after it was closed"
    kill "$pid"
    wait "$pid"
    cat "$1/$program.log"
    exit 1
fi
wait "$pid"
status=$?
echo "$program exited with status $status"
[ "$status" -eq 0 ] || { cat "$1/$program.log"; exit 1; }
EOF
# Each program's window title, and how a user closes it with the keyboard or the mouse.
window_title() {
    case "$1" in
        kavelo) echo Kavelo ;;
        kavelo-display) echo "整屏设计" ;;
    esac
}
closed_by() {
    case "$1" in
        kavelo) echo esc ;;
        kavelo-display) echo close ;;
    esac
}
for program in "${window_programs[@]}"; do
    how=$(closed_by "$program")
    if start_xvfb "$work"; then
        check "installed $program shows its window and exits with 0 when closed ($how)" \
            bash "$work/window_smoke.sh" "$work" "$program" "$(window_title "$program")" \
            "$how" "$PWD/scripts/lib/close_x_window.py"
        stop_xvfb
    else
        fail "a virtual X server for the installed $program"
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
