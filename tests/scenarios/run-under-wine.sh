#!/usr/bin/env bash
# Plays the scenario table against the Win32 build under Wine, on a virtual X
# server and in a Wine prefix of its own that are removed at the end.
#
# Usage: run-under-wine.sh KAVELO_EXE KAVELO_GEN [--locale L] [run-scenarios.sh options]
#   KAVELO_EXE  the cross-built kavelo.exe
#   KAVELO_GEN  the Linux kavelo-gen, for the `generated` steps
#   --locale L  the Unix locale Wine runs in (default C.UTF-8), from which it
#               takes the Windows locale and its ANSI code page: en_US.UTF-8
#               gives 1252, zh_CN.UTF-8 gives 936, as on a Chinese Windows
# Needs Xvfb, wine64 (scripts/deps.sh windows) and the tools of
# run-scenarios.sh (scripts/deps.sh test). Ends with run-scenarios.sh's
# "N passed, M failed" and its exit status.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 2 ]; then
    sed -n '/^# Usage:/,/^# "N passed/p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
exe="$(realpath "$1")"
gen="$(realpath "$2")"
shift 2
locale=C.UTF-8
if [ "${1-}" = --locale ]; then
    locale="${2:?--locale needs a locale}"
    shift 2
fi
[ -f "$exe" ] || { echo "run-under-wine.sh: no file $exe" >&2; exit 2; }
[ -x "$gen" ] || { echo "run-under-wine.sh: $gen is not a program" >&2; exit 2; }

# shellcheck source=scripts/lib/wine.sh
source "$here/../../scripts/lib/wine.sh"
find_wine || exit 2
wine=$wine_program
command -v Xvfb >/dev/null || { echo "run-under-wine.sh: Xvfb is missing (scripts/deps.sh test)" >&2; exit 2; }

# shellcheck source=scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-wine-scenarios.XXXXXX")"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# The registry's Chinese names pass through Wine's command line, which Wine
# reads in the locale's character set: a UTF-8 one.
[[ "$locale" == *.UTF-8 || "$locale" == *.utf8 ]] ||
    { echo "run-under-wine.sh: $locale is not a UTF-8 locale" >&2; exit 2; }
if [ "$(LC_ALL="$locale" locale charmap 2>/dev/null)" != UTF-8 ]; then
    echo "run-under-wine.sh: the locale $locale is not installed (scripts/ci-windows.sh makes it)" >&2
    exit 2
fi
unset LANGUAGE
export LC_ALL="$locale" LANG="$locale"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="

# The whole Wine session, wineboot included, runs on a display of our own.
start_xvfb "$work"

# One wineserver for the whole run: Wine's services start once, under
# wineboot, away from our output, and every start of the program is quick.
echo "== Wine prefix in $WINEPREFIX, locale $locale"
started=$SECONDS
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" wineboot -i </dev/null >"$work/wineboot.log" 2>&1 ||
    { echo "run-under-wine.sh: wineboot failed" >&2; cat "$work/wineboot.log" >&2; exit 1; }
reg_add() { "$wine" reg add "$@" /f </dev/null >>"$work/reg.log" 2>&1; }
nt='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
# The description's fonts, and a Chinese font behind the message boxes' Tahoma.
reg_add "$nt\\FontSubstitutes" /v 宋体 /t REG_SZ /d 'AR PL UMing CN' ||
    { cat "$work/reg.log" >&2; exit 1; }
reg_add "$nt\\FontSubstitutes" /v 楷体_GB2312 /t REG_SZ /d 'AR PL UKai CN' ||
    { cat "$work/reg.log" >&2; exit 1; }
reg_add "$nt\\FontLink\\SystemLink" /v Tahoma /t REG_MULTI_SZ /d 'uming.ttc,AR PL UMing CN' ||
    { cat "$work/reg.log" >&2; exit 1; }
echo "prefix ready in $((SECONDS - started)) s"

# Wine's message boxes copy nothing on Ctrl+C; their text is taken from Wine's
# trace of each box instead, which goes to the program's standard error.
set +e
"$here/run-scenarios.sh" --gen "$gen" --display "$DISPLAY" --message-text wine-trace \
    --backend win32 "$@" \
    -- env WINEDEBUG=-all,trace+msgbox "$wine" "$exe"
status=$?
set -e
exit "$status"
