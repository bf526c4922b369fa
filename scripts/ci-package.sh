#!/usr/bin/env bash
# CI for the Debian package: checks the desktop entry, the AppStream metainfo and the
# man page, builds a Release tree in build/package, makes kavelo_*.deb with CPack,
# checks its fields, contents and copyright file, installs it with apt-get and
# smoke-tests the installed programs: /usr/bin/kavelo-gen prints what the built one
# prints, and /usr/bin/kavelo opens its window under Xvfb and exits with status 0 on Esc.
# The package is removed again at the end.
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

echo "== Desktop integration files"
check "metainfo passes appstreamcli validate" \
    appstreamcli validate --no-net packaging/io.kavelo.Kavelo.metainfo.xml
check "desktop entry passes desktop-file-validate" \
    desktop-file-validate packaging/kavelo.desktop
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
    /usr/bin/kavelo
    /usr/bin/kavelo-gen
    /usr/share/applications/kavelo.desktop
    /usr/share/metainfo/io.kavelo.Kavelo.metainfo.xml
    /usr/share/man/man1/kavelo-gen.1.gz
    /usr/share/man/zh_CN/man1/kavelo-gen.1.gz
    /usr/share/doc/kavelo/copyright
)
shopt -s nullglob
icons=(resources/icons/hicolor/*/apps/kavelo.png)
shopt -u nullglob
check "hicolor icons in resources/icons" test "${#icons[@]}" -gt 0
for icon in "${icons[@]}"; do
    expected_files+=("/usr/share/${icon#resources/}")
done
for file in "${expected_files[@]}"; do
    check "package holds $file" grep -qxF "$file" "$work/contents"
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

echo "== Installed kavelo under Xvfb"
# Runs on a virtual X server of its own: starts the program, waits for its window, sends Esc to it
# and expects the process to end with status 0 on its own.
cat >"$work/window_smoke.sh" <<'EOF'
#!/usr/bin/env bash
set -u
/usr/bin/kavelo >"$1/kavelo.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name Kavelo 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "no window named Kavelo appeared"
    kill "$pid" 2>/dev/null
    cat "$1/kavelo.log"
    exit 1
fi
echo "window $window: $(xdotool getwindowname "$window")"
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
    echo "kavelo ended before Esc was sent"
    cat "$1/kavelo.log"
    exit 1
fi
# Esc typed as on a keyboard, once, into the window with the focus. The key release
# may find the window gone already: xdotool's complaint goes to the log.
timeout 10 xdotool windowfocus --sync "$window" key Escape 2>>"$1/xdotool.log"
# still_running TICKS: waits up to TICKS x 0.2 s for kavelo to end.
still_running() {
    for _ in $(seq 1 "$1"); do
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null
}
if still_running 75; then
    echo "kavelo still runs 15 s after Esc"
    kill "$pid"
    wait "$pid"
    cat "$1/kavelo.log"
    exit 1
fi
wait "$pid"
status=$?
echo "kavelo exited with status $status"
[ "$status" -eq 0 ] || { cat "$1/kavelo.log"; exit 1; }
EOF
if start_xvfb "$work"; then
    check "installed kavelo shows its window and exits with 0 on Esc" \
        bash "$work/window_smoke.sh" "$work"
    stop_xvfb
else
    fail "a virtual X server for the installed kavelo"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
