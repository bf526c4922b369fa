#!/usr/bin/env bash
# Builds Kavelo and the command-line generator kavelo-gen, and starts Kavelo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset run
cmake --build --preset run -j "$(nproc)"
echo "kavelo-gen is built: build/run/cli/kavelo-gen" >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kavelo is built (build/run/window/kavelo), but there is no display to show its window on:" >&2
    echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop session, or take a" >&2
    echo "picture of the window with scripts/screenshot.sh." >&2
    exit 1
fi
exec build/run/window/kavelo
