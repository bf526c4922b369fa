#!/bin/bash
# Runs a test program with the accessibility bus up, as a desktop session has
# it for a screen reader: with it, Qt's AT-SPI bridge turns active and hands
# on what the window tells assistive technology.
#   with_accessibility_bus.sh AT_SPI_BUS_LAUNCHER PROGRAM [ARG...]
set -u
launcher=$1
shift
"$launcher" --launch-immediately &
bus=$!
# The bus registers its name on the session bus; the bridge asks for it.
sleep 1
"$@"
status=$?
kill "$bus" 2>/dev/null
wait "$bus" 2>/dev/null
exit "$status"
