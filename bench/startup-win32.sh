#!/usr/bin/env bash
# Start-up of the Win32 window program under Wine against a minimal Win32
# window: time from process spawn to the whole window painted, and peak
# resident memory, as medians of interleaved runs and as ratios, all under one
# wineserver that is kept warm (started, booted and shown a window once before
# the first measured run), on a virtual X server of its own. Then the display
# designer's update after a key typed into 显示内容 (SendInput), to the code
# box and the preview and to the repaint, beside the main window's generate
# button in the same run: medians and ratios (goal: within one frame, 16 ms;
# bench/startup/win32_display_window_bench.cpp).
#
# Usage: bench/startup-win32.sh [runs] [samples]
#        (default 20 runs of each program, 30 samples of each update)
# Cross-builds the four programs in build/mingw-bench and the driver in the
# native build (build/bench, or KAVELO_BENCH_BUILD_DIR). Needs the packages
# of scripts/deps.sh windows.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
samples="${2:-30}"
jobs="${KAVELO_JOBS:-$(nproc)}"
mingw=build/mingw-bench

if [[ -n "${KAVELO_BENCH_BUILD_DIR:-}" ]]; then
    native="$KAVELO_BENCH_BUILD_DIR"
    cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELO_BUILD_BENCH=ON >/dev/null
else
    native=build/bench
    cmake --preset bench >/dev/null
fi
cmake --build "$native" --target kavelo-startup-driver -j "$jobs"
cmake --preset mingw-bench >/dev/null
cmake --build --preset mingw-bench -j "$jobs" \
    --target kavelo-startup kavelo-startup-minimal kavelo-startup-cjk-label \
    kavelo-display-window-bench

# shellcheck source=scripts/lib/wine.sh
source scripts/lib/wine.sh
find_wine || exit 2
wine=$wine_program
# shellcheck source=scripts/lib/xvfb.sh
source scripts/lib/xvfb.sh
work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-bench-win32.XXXXXX")"
export WINEPREFIX="$PWD/$mingw/wine-prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
# The prefix of the window tests: the AR PL fonts for 宋体 and 楷体_GB2312.
scripts/lib/wine-prefix.sh "$WINEPREFIX" </dev/null >"$work/prefix.log" 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" wineboot </dev/null >/dev/null 2>&1 || true
bin="$mingw/bench/startup"
# Wine's desktop process starts with the first window and ends a while after
# the last: a minimised Notepad keeps it up for the whole run, started here, so
# that it holds no pipe of the driver's open and no measured run starts it.
"$wine" start /min notepad </dev/null >/dev/null 2>&1 || true
"$wine" "$bin/kavelo-startup-minimal.exe" </dev/null >/dev/null 2>&1 || true

echo "Wine $("$wine" --version); load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== start-up under Wine: process spawn to the window painted, and peak resident memory"
"$native/bench/startup/kavelo-startup-driver" --runs "$runs" --wine "$wine" \
    "$bin/kavelo-startup-minimal.exe" "$bin/kavelo-startup.exe" "$bin/kavelo-startup-cjk-label.exe"
echo "goal: kavelo-startup.exe within 1.2x of kavelo-startup-minimal.exe on both"
echo
echo "== display designer under Wine: a key typed into 显示内容 to the code box and the preview"
"$wine" "$bin/kavelo-display-window-bench.exe" "$samples" </dev/null
echo "goal: under 16 ms (one frame)"
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
