#!/usr/bin/env bash
# The browser build's size (bytes and gzip) and its load, cold and warm, in
# headless Chromium against a trivial page and the same window as a static
# HTML page: first paint, taking input, and where the time goes. Then the
# display designer's update after a key typed into 显示内容 (the code box and
# the preview, and the next frame), beside the main page's generate button in
# the same run (goal: within one frame, 16 ms; bench/web/display_update.mjs).
# Usage: bench/web.sh [runs] [samples]
#        (default 10 interleaved runs, 30 samples of each update)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web/load.mjs --site build/web/site --runs "${1:-10}"
echo
echo "== display designer: a key typed into 显示内容 to the code box and the preview"
node bench/web/display_update.mjs --site build/web/site --samples "${2:-30}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
