#!/usr/bin/env bash
# Makes the Windows release from the MinGW-w64 cross build:
#   build/release/kavelo-<version>-setup.exe   the installer (NSIS)
#   build/release/kavelo-<version>-win64.zip   the portable zip, in a folder kavelo-<version>/
# Both hold kavelo.exe, kavelo-display.exe, kavelo-gen.exe, kavelo-gen's manual as text,
# the licence and a read-me. The version is the CMake project's. build/mingw is configured and built
# (or brought up to date) first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh release

jobs=$(nproc)
mingw_dir=build/mingw
release_dir=build/release

die() {
    echo "windows-release.sh: $*" >&2
    exit 1
}

echo "== Cross build (MinGW-w64) in $mingw_dir"
# The preset of ci-windows.sh, so that the two share one build; only the two
# programs are built here.
cmake --preset mingw ||
    die "configuring the cross build failed; the window program kavelo must build with MinGW-w64"
cmake --build --preset mingw -j "$jobs" --target kavelo-gen ||
    die "building kavelo-gen.exe failed"
cmake --build --preset mingw -j "$jobs" --target kavelo ||
    die "building kavelo.exe failed; the cross build must have the window program's target kavelo"
cmake --build --preset mingw -j "$jobs" --target kavelo-display ||
    die "building kavelo-display.exe failed"
for exe in "$mingw_dir/window/kavelo.exe" "$mingw_dir/window/kavelo-display.exe" "$mingw_dir/cli/kavelo-gen.exe"; do
    [ -f "$exe" ] || die "$exe was not built"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$mingw_dir/CMakeCache.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+(\.[0-9]+)?$ ]] ||
    die "no project version in $mingw_dir/CMakeCache.txt (found \"$version\")"
echo "== Kavelo $version into $release_dir"

# Text files get CR LF line ends, for Notepad.
crlf() {
    sed -e 's/\r$//' -e 's/$/\r/'
}

stage="$release_dir/stage"
rm -rf "$stage"
mkdir -p "$stage"
cp "$mingw_dir/window/kavelo.exe" "$mingw_dir/window/kavelo-display.exe" \
    "$mingw_dir/cli/kavelo-gen.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/kavelo.exe" "$stage/kavelo-display.exe" "$stage/kavelo-gen.exe"
crlf <LICENSE >"$stage/LICENSE.txt"
sed "s/@VERSION@/$version/g" packaging/windows/README.txt | crlf >"$stage/README.txt"
LC_ALL=C.UTF-8 groff -man -Tascii -rHY=0 -P-cbou packaging/kavelo-gen.1 | cat -s |
    crlf >"$stage/kavelo-gen.txt"

setup="$release_dir/kavelo-$version-setup.exe"
zip_file="$release_dir/kavelo-$version-win64.zip"
rm -f "$setup" "$zip_file"

bash packaging/windows/make-installer.sh "$version" "$stage" "$setup"

zip_root="$release_dir/zip/kavelo-$version"
rm -rf "$release_dir/zip"
mkdir -p "$zip_root"
cp "$stage"/* "$zip_root/"
(cd "$release_dir/zip" && zip -q -X -r "../$(basename "$zip_file")" "kavelo-$version")
rm -rf "$release_dir/zip"

ls -l "$setup" "$zip_file"
