#!/usr/bin/env bash
# Sets up a Wine prefix for the window tests, once: Debian's AR PL fonts stand
# in for "宋体" and "楷体_GB2312" (message boxes reach them through Tahoma's font
# link), and as there is no window manager Wine draws window frames itself and
# leaves its windows unmanaged (else it waits 2 s for a manager at each close).
# These settings belong to the test prefix only, never to the program.
# Usage: scripts/lib/wine-prefix.sh PREFIX_DIR
set -euo pipefail
prefix=${1:?usage: wine-prefix.sh PREFIX_DIR}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
# Named for the settings below: a prefix made before they changed is set up again.
stamp="$prefix/.kavelo-prefix-ready-2"
[ -f "$stamp" ] && exit 0

export WINEPREFIX="$prefix" WINEDEBUG=-all
# No menu entries or file associations on the host.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
run="$(dirname "$0")/wine-run.sh"
"$run" wineboot --init </dev/null >/dev/null 2>&1

reg() { "$run" reg add "$@" /f </dev/null >/dev/null 2>&1; }
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
reg "$substitutes" /v '宋体' /t REG_SZ /d 'AR PL UMing CN'
reg "$substitutes" /v '楷体_GB2312' /t REG_SZ /d 'AR PL UKai CN'
# A Chinese Windows has SimSun (宋体), the face its default GUI font ("MS Shell
# Dlg") stands for; under a Chinese locale Wine makes the same substitution,
# and this gives it a SimSun to find.
reg 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /t REG_SZ /d 'AR PL UMing CN'
reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v Tahoma /t REG_MULTI_SZ /d 'uming.ttc,AR PL UMing CN'
reg 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N
reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
touch "$stamp"
