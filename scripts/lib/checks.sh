# shellcheck shell=bash
# Counts the checks of a CI script; the script prints the closing "N passed, M failed".
# Sourced by the CI scripts; `check DESCRIPTION COMMAND...` runs the command.
passed=0
failed=0
pass() {
    passed=$((passed + 1))
    echo "PASS: $*"
}
fail() {
    failed=$((failed + 1))
    echo "FAIL: $*"
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
