#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (preset fuzz) and runs each
# for a while on a scratch copy of its seed corpus, one target per core at a time.
# Any finding fails the run; its input is kept in build/fuzz/findings/<target>/.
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

# fuzz_one TARGET: fuzzes one target on a scratch copy of its corpus and writes what
# it found to $scratch/TARGET.result; its status is the fuzzer's.
fuzz_one() {
    local target=$1 corpus="$scratch/$1" findings="$build/findings/$1" log="$build/logs/$1.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    cp fuzz/corpus/"$target"/* "$corpus"/
    local options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/")
    if [ -f fuzz/"${target#fuzz_}".dict ]; then
        options+=(-dict=fuzz/"${target#fuzz_}".dict)
    fi
    if "$build/fuzz/$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
        echo "  passed: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)" >"$scratch/$target.result"
    else
        {
            echo "  FAILED: finding kept in $findings/; the log ends:"
            tail -n 30 "$log" | sed 's/^/    /'
        } >"$scratch/$target.result"
        return 1
    fi
}

# Each fuzzer runs on one core, so as many run at once as there are cores; each
# still gets its full time.
cores=$(nproc)
running=()
for target in "${targets[@]}"; do
    if [ "${#running[@]}" -ge "$cores" ]; then
        wait "${running[0]}" || true
        running=("${running[@]:1}")
    fi
    echo "Fuzzing $target for $seconds s (log: $build/logs/$target.log)"
    fuzz_one "$target" &
    running+=($!)
done
wait || true

passed=0
failed=0
for target in "${targets[@]}"; do
    echo "$target"
    [ -s "$scratch/$target.result" ] || echo "  FAILED: the fuzzer did not run" >"$scratch/$target.result"
    cat "$scratch/$target.result"
    if grep -q '^  passed' "$scratch/$target.result"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
