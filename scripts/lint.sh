#!/usr/bin/env bash
# Lint: every C and C++ file of the repository formatted as .clang-format says,
# clang-tidy's checks (.clang-tidy) without a warning on the program's own sources
# that the native build compiles (encoding/, engine/, board/, cli/, window/, tools/;
# build/default, configured and brought up to date first: the generated sources must exist), and
# ShellCheck's warnings on every shell script.
# Usage: scripts/lint.sh [--fix]   (--fix: reformat the files instead of checking them)
# Ends with "N passed, M failed" and fails when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
    "") ;;
    --fix) fix=1 ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

bash scripts/deps.sh lint

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.c')
if [ "$fix" -eq 1 ]; then
    clang-format -i "${sources[@]}"
    echo "reformatted ${#sources[@]} files"
    exit 0
fi

# shellcheck source=scripts/lib/checks.sh
source scripts/lib/checks.sh

echo "== clang-format"
unformatted() {
    local out
    out=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) && return 0
    echo "not formatted (scripts/lint.sh --fix reformats them):"
    # Each complaint starts with FILE:LINE:COLUMN.
    grep -oE '^[^: ]+:[0-9]+:[0-9]+: ' <<<"$out" | cut -d: -f1 | sort -u | sed 's/^/  /'
    return 1
}
check "${#sources[@]} files formatted as .clang-format says" unformatted

echo "== ShellCheck"
mapfile -t scripts < <(git ls-files -- '*.sh' .ci/run)
check "ShellCheck: no warning in ${#scripts[@]} scripts" \
    shellcheck --external-sources --severity=warning "${scripts[@]}"

echo "== clang-tidy"
build=build/default
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
# The program's files that the native build compiles. The tests are left out: clang-tidy
# takes seconds a file, and CI's time is better spent running them.
mapfile -t units < <(jq -r --arg root "$PWD/" '.[].file | select(startswith($root))
    | ltrimstr($root) | select(test("^(encoding|engine|board|cli|window|tools)/"))' \
    "$build/compile_commands.json" | sort -u)
tidy() {
    printf '%s\0' "${units[@]}" |
        xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
            2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
}
check "clang-tidy: no warning in ${#units[@]} files" tidy

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
