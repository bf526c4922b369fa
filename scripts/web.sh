#!/usr/bin/env bash
# Builds Kavelo for the browser (WebAssembly, Emscripten) into build/web/site
# and serves it on http://127.0.0.1:8000/.
# Usage: scripts/web.sh [build]   (build: only build the site)
# Installs the Debian packages it needs when run as root (scripts/deps.sh web).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-serve}" in
    build|serve) ;;
    *) echo "usage: $0 [build]" >&2; exit 2 ;;
esac

bash scripts/deps.sh web
# em++ runs on Node.js; Debian's emscripten finds its modules there.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
site=build/web/site
echo "The site is in $site"
[ "${1:-serve}" = build ] && exit 0

echo "Kavelo: http://127.0.0.1:8000/  (Ctrl+C stops the server)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
