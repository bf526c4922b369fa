#!/usr/bin/env bash
# Lint: every C and C++ file of the repository formatted as .clang-format says, the
# JavaScript and CSS as scripts/lint/prettier.json says (prettier) and the Python as
# pyproject.toml says (black); ESLint (scripts/lint/eslint.config.mjs), Stylelint
# (scripts/lint/stylelint.config.mjs) and flake8 (.flake8) without a finding; clang-tidy's
# checks (.clang-tidy) without a warning on the program's own sources that the native
# build compiles (encoding/, engine/, board/, cli/, designer/, window/, tools/;
# build/default, configured and brought up to date first: the generated sources must
# exist), and ShellCheck's warnings on every shell script. Prettier, ESLint and Stylelint come from the npm
# registry at the versions of scripts/lint/package-lock.json; the rest are Debian's.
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
tools=scripts/lint
bin=$tools/node_modules/.bin
# npm ci starts from nothing: only when the lock file changed since the last one.
if [ ! "$tools/node_modules/.package-lock.json" -nt "$tools/package-lock.json" ]; then
    (cd "$tools" && npm ci --no-audit --no-fund --loglevel=error)
fi

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.c')
mapfile -t scripts_js < <(git ls-files -- '*.js' '*.mjs')
mapfile -t styles < <(git ls-files -- '*.css')
mapfile -t python < <(git ls-files -- '*.py')
# JavaScript that CMake's configure_file fills in: while prettier and ESLint read
# it, each @NAME@ placeholder stands as the expression 0/*@NAME@*/.
mapfile -t templates < <(git ls-files -- '*.js.in')
placeholders_out() { sed 's|@\([A-Za-z_][A-Za-z0-9_]*\)@|0/*@\1@*/|g' "$1"; }
placeholders_in() { sed 's|0 \{0,1\}/\*@\([A-Za-z_][A-Za-z0-9_]*\)@\*/|@\1@|g'; }
prettier() { "$bin/prettier" --config "$tools/prettier.json" --no-editorconfig --no-color "$@"; }
formatted_template() {
    placeholders_out "$1" | prettier --stdin-filepath "${1%.in}" | placeholders_in
}

if [ "$fix" -eq 1 ]; then
    clang-format -i "${sources[@]}"
    prettier --write --log-level warn "${scripts_js[@]}" "${styles[@]}"
    for template in "${templates[@]}"; do
        formatted=$(formatted_template "$template")
        printf '%s\n' "$formatted" >"$template"
    done
    black --quiet "${python[@]}"
    echo "reformatted $((${#sources[@]} + ${#scripts_js[@]} + ${#styles[@]} + ${#templates[@]} + ${#python[@]})) files"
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

echo "== prettier"
web_unformatted() {
    local status=0 template
    prettier --check --log-level warn "${scripts_js[@]}" "${styles[@]}" || status=1
    for template in "${templates[@]}"; do
        cmp -s "$template" <(formatted_template "$template") ||
            { echo "[warn] $template"; status=1; }
    done
    [ "$status" -eq 0 ] || echo "not formatted (scripts/lint.sh --fix reformats them)"
    return "$status"
}
check "$((${#scripts_js[@]} + ${#styles[@]} + ${#templates[@]})) JavaScript and CSS files formatted as $tools/prettier.json says" \
    web_unformatted

echo "== ESLint"
eslint() { "$bin/eslint" --config "$tools/eslint.config.mjs" --max-warnings 0 --no-color "$@"; }
eslint_all() {
    local status=0 template
    eslint "${scripts_js[@]}" || status=1
    for template in "${templates[@]}"; do
        placeholders_out "$template" | eslint --stdin --stdin-filename "${template%.in}" ||
            { echo "(${template%.in}: $template, its placeholders stood in for)"; status=1; }
    done
    return "$status"
}
check "ESLint: no finding in $((${#scripts_js[@]} + ${#templates[@]})) scripts" eslint_all

echo "== Stylelint"
check "Stylelint: no finding in ${#styles[@]} style sheets" \
    "$bin/stylelint" --config "$tools/stylelint.config.mjs" --config-basedir "$PWD/$tools" --no-color \
        "${styles[@]}"

echo "== black and flake8"
python_unformatted() {
    local out
    out=$(black --check "${python[@]}" 2>&1) && return 0
    echo "not formatted (scripts/lint.sh --fix reformats them):"
    sed -n 's/^would reformat /  /p' <<<"$out"
    return 1
}
check "${#python[@]} Python files formatted as pyproject.toml says" python_unformatted
check "flake8: no finding in ${#python[@]} Python files" flake8 "${python[@]}"

echo "== ShellCheck"
mapfile -t scripts < <(git ls-files -- '*.sh' .ci/run)
check "ShellCheck: no warning in ${#scripts[@]} scripts" \
    shellcheck --external-sources --severity=warning "${scripts[@]}"

echo "== clang-tidy"
build=build/default
# A tree that does not build fails this check alone: the others have been made.
built() {
    local out
    out=$(cmake --preset default 2>&1 && cmake --build --preset default -j "$(nproc)" 2>&1) && return 0
    tail -n 40 <<<"$out"
    return 1
}
if check "$build is configured and built (clang-tidy reads its generated sources)" built; then
    # The program's files that the native build compiles. The tests are left out:
    # clang-tidy takes seconds a file, and CI's time is better spent running them.
    mapfile -t units < <(jq -r --arg root "$PWD/" '.[].file | select(startswith($root))
        | ltrimstr($root) | select(test("^(encoding|engine|board|cli|designer|window|tools)/"))' \
        "$build/compile_commands.json" | sort -u)
    tidy() {
        printf '%s\0' "${units[@]}" |
            xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
                2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
    }
    check "clang-tidy: no warning in ${#units[@]} files" tidy
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
