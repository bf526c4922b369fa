#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine, quiet, and headless unless the caller gives
# KAVELO_WINE_DISPLAY, the X display for window tests (Wine passes the variable on,
# so those tests can tell that they have one). Used as the cross build's emulator, so
# ctest and the CI scripts start .exe files the same way.
# WINEPREFIX may be set by the caller (scripts/lib/wine-prefix.sh sets one up for the
# window tests); otherwise one per user under the temp dir is used, created on first use.
set -euo pipefail
export WINEDEBUG=-all
export DISPLAY="${KAVELO_WINE_DISPLAY:-}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/kavelo-wine-$(id -u)}"

# shellcheck source=scripts/lib/wine.sh
source "$(dirname "$0")/wine.sh"
find_wine || exit 127
wine=$wine_program

# Wine's service processes, once started by a program, inherit its standard output
# and hold it open after the program has ended, so a reader such as ctest waits for
# them. Hence a wineserver that stays up for a minute after the last program, with
# the services started from here on a new one, detached from our output. (-p fails
# when a server is running already.)
mkdir -p "$WINEPREFIX"
if [ -x "$wineserver" ] && "$wineserver" -p60 </dev/null >/dev/null 2>&1; then
    "$wine" wineboot </dev/null >/dev/null 2>&1 || true
fi
if [ -n "$DISPLAY" ]; then
    # A program with windows starts Wine's desktop process, which outlives it and would
    # hold the caller's output open (ctest would wait for it): the program's output goes
    # through files instead.
    out=$(mktemp)
    err=$(mktemp)
    trap 'rm -f "$out" "$err"' EXIT
    "$wine" "$@" <&0 >"$out" 2>"$err" &
    program=$!
    # Ending this script ends the program.
    trap 'kill "$program" 2>/dev/null || true' TERM INT
    status=0
    wait "$program" || status=$?
    if kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
    fi
    cat "$out"
    cat "$err" >&2
    exit "$status"
fi
exec "$wine" "$@"
