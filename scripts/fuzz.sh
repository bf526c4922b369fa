#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a
# while on a scratch copy of its seed corpus. Any finding fails the run; its
# input is kept in build/fuzz/findings/<target>/.
# Usage: scripts/fuzz.sh [seconds-per-target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds-per-target]" >&2
    exit 2
fi

targets=(fuzz_convert_radix fuzz_pin_map fuzz_cli_args)
bash scripts/deps.sh fuzz

build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -j "$(nproc)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
for target in "${targets[@]}"; do
    corpus="$scratch/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    cp fuzz/corpus/"$target"/* "$corpus"/
    options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/")
    if [ -f fuzz/"${target#fuzz_}".dict ]; then
        options+=(-dict=fuzz/"${target#fuzz_}".dict)
    fi
    echo "Fuzzing $target for $seconds s (log: $log)"
    if "$build/fuzz/$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
        passed=$((passed + 1))
        echo "  passed: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)"
    else
        failed=$((failed + 1))
        echo "  FAILED: finding kept in $findings/; the log ends:"
        tail -n 30 "$log" | sed 's/^/    /'
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
