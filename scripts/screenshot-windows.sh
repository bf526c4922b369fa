#!/usr/bin/env bash
# Shows kavelo.exe or kavelo-display.exe (the cross build's, Win32 back end) under Wine
# on a virtual X server and saves its window, frame included, as a PNG.
# Usage: scripts/screenshot-windows.sh [out.png] [dpi] [program]
#   (default: build/screenshot-windows.png at 96 DPI of kavelo; the DPI is the prefix's
#   LogPixels for this run, set back to 96 afterwards; program: kavelo or kavelo-display)
# Needs build/mingw/window/<program>.exe (see docs/install.md); sets up the test Wine
# prefix build/mingw/wine-prefix when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshot-windows.png}"
dpi="${2:-96}"
program="${3:-kavelo}"
# The caption each window starts with, as xwininfo prints it.
case $program in
    kavelo) caption='Kavelo v1\.0' ;;
    kavelo-display) caption='Kavelo 整屏设计' ;;
    *) echo "no program $program: kavelo or kavelo-display" >&2; exit 2 ;;
esac
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
exe=build/mingw/window/$program.exe
[ -f "$exe" ] || { echo "no $exe: cross-build it first (docs/install.md)" >&2; exit 1; }

bash scripts/deps.sh windows
export WINEPREFIX="$PWD/build/mingw/wine-prefix"
scripts/lib/wine-prefix.sh "$WINEPREFIX"
set_dpi() {
    scripts/lib/wine-run.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1
}

# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh
work=$(mktemp -d)
cleanup() {
    if [ -n "${kavelo_pid:-}" ]; then kill "$kavelo_pid" 2>/dev/null || true; fi
    [ "$dpi" = 96 ] || set_dpi 96
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
# A virtual X server of our own, with room for the window at 200 %.
start_xvfb "$work" 1920x1200x24
export KAVELO_WINE_DISPLAY=$DISPLAY

[ "$dpi" = 96 ] || set_dpi "$dpi"
scripts/lib/wine-run.sh "$exe" &
kavelo_pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xwininfo -root -tree 2>/dev/null |
        sed -n "s/^ *\\(0x[0-9a-f]*\\) \"$caption.*/\\1/p" | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 2  # drawn
# Of the window itself: a capture of the root can show a new window black.
xwd -silent -id "$window" -out "$work/window.xwd"
convert "$work/window.xwd" "$out"
echo "$out"
