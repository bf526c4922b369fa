#!/usr/bin/env bash
# CI for the browser build: builds the site (scripts/web.sh build), then plays
# in headless Chromium the scenario tables (the main window's and the display
# designer's, with the native kavelo-gen) and the contract table of
# native_window.h (the shared player in the native kavelo-storm-remote), the
# window checks (XP look pixels, shapes, list, message box,
# keyboard, bytes), the event storm (the shared model in the native
# kavelo-storm-remote), the offline check, updates behind caching hosts,
# releases that reach the host half-uploaded, a CDN's stale copies, ETags of
# time and size and two copies of the site on one origin, the
# page's loading and failure notes and its language, the window drawn into the
# page before the program and its takeover, phones and touch, forced colours,
# scrolling the output box and the open list, the segment pictures at device
# pixel ratios, the roles and Chinese names in the accessibility tree, the display designer's page
# (display.html) and its first visit's weight. Installs what it needs: the Debian
# packages of scripts/deps.sh web and puppeteer-core from the committed
# tests/web/package-lock.json.
# Ends with "N passed, M failed" and fails when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

# npm too, where Node.js came without it.
bash scripts/deps.sh web

# shellcheck source=scripts/lib/checks.sh
source scripts/lib/checks.sh

echo "== The site (build/web/site)"
check "bash scripts/web.sh build makes the site" bash scripts/web.sh build

echo "== The native kavelo-storm-remote and kavelo-gen"
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target kavelo-storm-remote kavelo-gen -j "$(nproc)" >/dev/null
storm_remote="$PWD/build/default/tests/driven/kavelo-storm-remote"

echo "== puppeteer-core (npm ci)"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

site="$PWD/build/web/site"
echo "== The first visit's weight"
if node tests/web/budget.mjs --site "$site" | grep -E '^(PASS|FAIL)'; then pass "the site stays within its budget"; else fail "the site stays within its budget"; fi
# The display designer's first visit: the main page's files and its own.
if node tests/web/budget.mjs --site "$site" --page display.html --kilobytes 450 | grep -E '^(PASS|FAIL)'; then
    pass "display.html stays within its budget"
else
    fail "display.html stays within its budget"
fi
run_part() {
    local what=$1
    shift
    echo "== $what"
    if node "$@"; then pass "$what"; else fail "$what"; fi
}
run_part "the scenario table in Chromium" tests/web/storm.mjs --site "$site" --remote "$storm_remote" \
    --scenarios tests/scenarios/scenarios.tsv
run_part "the display designer's table in Chromium" tests/web/storm.mjs --site "$site" --remote "$storm_remote" \
    --scenarios tests/scenarios/display.tsv --kavelo-gen "$PWD/build/default/cli/kavelo-gen"
run_part "the contract of native_window.h in Chromium" tests/web/storm.mjs --site "$site" \
    --remote "$storm_remote" --scenarios tests/contract/native_window.tsv
run_part "the window checks in Chromium" tests/web/window_checks.mjs --site "$site"
run_part "the event storm in Chromium" tests/web/storm.mjs --site "$site" --remote "$storm_remote" \
    --actions "${KAVELO_WEB_STORM_ACTIONS:-300}"
run_part "the offline check in Chromium" tests/web/offline.mjs --site "$site"
run_part "updates past caching hosts in Chromium" tests/web/update.mjs --site "$site"
run_part "releases half-uploaded, behind a CDN, with time-and-size ETags, in two folders in Chromium" \
    tests/web/release_hosts.mjs --site "$site"
run_part "loading, failure and language notes in Chromium" tests/web/page_states.mjs --site "$site"
run_part "the window drawn before the program and its takeover in Chromium" tests/web/first_paint.mjs --site "$site"
run_part "phones and touch in Chromium" tests/web/phone.mjs --site "$site"
run_part "the close button, the drop arrow and the segments under forced colours in Chromium" \
    tests/web/forced_colours.mjs --site "$site"
run_part "the output box's and the list's scrolling in Chromium" tests/web/scrolling.mjs --site "$site"
run_part "segment pictures at device pixel ratios in Chromium" tests/web/pixel_ratio.mjs --site "$site"
run_part "roles, names and states in Chromium's accessibility tree" tests/web/accessibility.mjs --site "$site"
run_part "the display designer's page: link, read-only, changed, timer, copy, save, settings, offline" \
    tests/web/display.mjs --site "$site"

echo "ci-web.sh took $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
