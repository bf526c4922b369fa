#!/usr/bin/env bash
# The browser build's size (bytes and gzip) and its load, cold and warm, in
# headless Chromium against a trivial page and the same window as a static
# HTML page: first paint, taking input, and where the time goes.
# Usage: bench/web.sh [runs]    (default 10 interleaved runs)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web/load.mjs --site build/web/site --runs "${1:-10}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
