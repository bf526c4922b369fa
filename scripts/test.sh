#!/usr/bin/env bash
# Builds Kavelo with every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (the default preset) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
scripts/deps.sh test
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
