#!/usr/bin/env bash
# Builds Kavelo, the display designer kavelo-display and the command-line generator
# kavelo-gen, and starts Kavelo, or with the argument `display` the display designer.
# Usage: scripts/run.sh [display]
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    "") program=kavelo name=Kavelo ;;
    display) program=kavelo-display name="The display designer kavelo-display" ;;
    *) echo "usage: $0 [display]" >&2; exit 2 ;;
esac

scripts/deps.sh run
cmake --preset run
cmake --build --preset run -j "$(nproc)"
echo "kavelo-gen is built: build/run/cli/kavelo-gen" >&2
if [ ! -x "build/run/window/$program" ]; then
    echo "$name is not part of this build: there is no build/run/window/$program." >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "$name is built (build/run/window/$program), but there is no display to show its window on:" >&2
    if [ "$program" = kavelo ]; then
        echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop session, or take a" >&2
        echo "picture of the window with scripts/screenshot.sh." >&2
    else
        echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop session." >&2
    fi
    exit 1
fi
exec "build/run/window/$program"
