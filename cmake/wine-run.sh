#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine, headless and quiet. Used as the cross
# build's emulator, so ctest and the CI scripts start .exe files the same way.
# WINEPREFIX may be set by the caller (CI uses a throw-away one); otherwise one per user
# under the temp dir is used, created on first use.
set -euo pipefail
export WINEDEBUG=-all
export DISPLAY=''
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/kavelo-wine-$(id -u)}"
for wine in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$wine" >/dev/null 2>&1; then
        exec "$wine" "$@"
    fi
done
echo "wine-run.sh: no wine64 found: install wine64" >&2
exit 127
