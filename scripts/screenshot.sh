#!/usr/bin/env bash
# Shows the main window on a virtual X server and saves its client area as a PNG.
# Usage: scripts/screenshot.sh [out.png]   (default: build/screenshot.png)
# Builds the program in build/default first when it is missing or out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshot.png}"
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"

scripts/deps.sh screenshot
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target kavelo -j 2 >/dev/null

screen_w=1024
screen_h=768
# Without a window manager there is no frame: the client area (719 x 363)
# stands where the centred frame's top-left corner would be.
left=$(( (screen_w - 725) / 2 ))
top=$(( (screen_h - 395) / 2 ))

xvfb-run --auto-servernum --server-args="-screen 0 ${screen_w}x${screen_h}x24" \
    bash -c '
        set -euo pipefail
        build/default/window/kavelo &
        pid=$!
        sleep 3
        import -window root -crop "719x363+$1+$2" +repage "$3"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    ' screenshot "$left" "$top" "$out"
echo "$out"
