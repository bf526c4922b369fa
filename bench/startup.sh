#!/usr/bin/env bash
# Start-up of the window program against a minimal Qt Widgets window (time to
# the first paint and peak resident memory, medians of interleaved runs), the
# latency of the generate button, and the display designer's update after a
# keystroke: in its real window beside the generate button (goal: within one
# frame, 16 ms), and on the model alone against the generate button's code
# table.
#
# Usage: bench/startup.sh [runs]    (default 20 runs of each program)
# Builds the bench preset; set KAVELO_BENCH_BUILD_DIR to use another build
# directory (configured RelWithDebInfo, like the preset).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
targets=(kavelo-startup kavelo-startup-minimal kavelo-startup-cjk-label
         kavelo-startup-driver kavelo-handler-bench kavelo-display-window-bench
         kavelo-display-bench)

if [[ -n "${KAVELO_BENCH_BUILD_DIR:-}" ]]; then
    build="$KAVELO_BENCH_BUILD_DIR"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELO_BUILD_BENCH=ON >/dev/null
else
    build=build/bench
    cmake --preset bench >/dev/null
fi
cmake --build "$build" --target "${targets[@]}" -j "${KAVELO_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
bin="$build/bench/startup"
echo "platform $QT_QPA_PLATFORM; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== start-up: process spawn to first paint, and peak resident memory"
"$bin/kavelo-startup-driver" --runs "$runs" \
    "$bin/kavelo-startup-minimal" "$bin/kavelo-startup" "$bin/kavelo-startup-cjk-label"
echo "goal: kavelo-startup within 1.15x of kavelo-startup-minimal on both"
echo
echo "== generate button: mouse click to the text in the output box (goal: under 1 ms)"
"$bin/kavelo-handler-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>&1 | grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR'
echo
echo "== display designer: a key typed into 显示内容 to the code box and the preview (goal: under 16 ms)"
"$bin/kavelo-display-window-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>&1 | grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR'
echo
echo "== display designer: one update after a keystroke, on the model alone, against the code table"
"$build/bench/kavelo-display-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
