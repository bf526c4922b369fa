#!/usr/bin/env bash
# Shows the main window on a virtual X server and saves its client area as a PNG.
# Usage: [QT_SCALE_FACTOR=2] scripts/screenshot.sh [out.png]   (default: build/screenshot.png)
# Builds the program in build/default first when it is missing or out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshot.png}"
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"

scripts/deps.sh screenshot
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target kavelo -j "$(nproc)" >/dev/null

# QT_SCALE_FACTOR, when given, scales the window (e.g. 2 for a screen at 200 %);
# the screen has room for that.
screen_w=1920
screen_h=1200

# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh
work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" "${screen_w}x${screen_h}x24"

# Without a window manager there is no frame: the X window of the main window
# is its client area (719 x 363 times the scale), saved as it is.
build/default/window/kavelo &
pid=$!
window=""
for _ in $(seq 1 50); do
    window=$(xwininfo -root -tree 2>/dev/null |
        sed -n "s/^ *\(0x[0-9a-f]*\) \"Kavelo v1.0.*/\1/p" | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 2  # drawn
xwd -silent -id "$window" | convert xwd:- "$out"
echo "$out"
