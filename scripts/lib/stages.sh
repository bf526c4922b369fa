# shellcheck shell=bash
# The stages of a CI run, sourced by .ci/run. Every stage runs and reports,
# whatever the others did; only a stage whose prerequisite did not pass is
# skipped, with that as the reason. Stages in one lane run one after the other;
# lanes run side by side. A stage's output goes to a log of its own, printed
# whole when the stage ends, so that the lanes' outputs do not mix.
#   stage NAME "NEEDS..." COMMAND...   runs COMMAND after the stages NEEDS passed
#   stages_report                      the table of stages; fails unless all passed
# flock (util-linux) keeps the printing of two lanes apart.
stages_dir=$(mktemp -d "${TMPDIR:-/tmp}/kavelo-ci.XXXXXX")
stages_started=$SECONDS
stages_order=()

# say TEXT...: one line or a log, never in the middle of another's.
say() {
    {
        flock 9
        printf '%s\n' "$@"
    } 9>"$stages_dir/print.lock"
}

# A stage's result: "passed", "failed" or "skipped", its seconds, its start, the reason.
record() { # NAME STATUS SECONDS START REASON
    printf '%s\t%s\t%s\t%s\n' "$2" "$3" "$4" "$5" >"$stages_dir/$1.result.new"
    mv "$stages_dir/$1.result.new" "$stages_dir/$1.result"
}
status_of() {
    cut -f1 "$stages_dir/$1.result"
}
wait_for() { # NAME: until that stage, in another lane, has ended
    while [ ! -f "$stages_dir/$1.result" ]; do sleep 1; done
}

stage() {
    local name=$1 needs=$2 need begin status=0 verdict=passed reason=""
    shift 2
    for need in $needs; do
        wait_for "$need"
        if [ "$(status_of "$need")" != passed ]; then
            record "$name" skipped 0 $((SECONDS - stages_started)) "$need $(status_of "$need")"
            say "== $name: skipped, as $need $(status_of "$need")"
            return 0
        fi
    done
    begin=$SECONDS
    say "== $name: started at $((begin - stages_started)) s: $*"
    # A job of its own, waited for: a command in an `if` or before `||` would run
    # with set -e off, and a stage of several commands must stop at the first
    # that fails.
    (
        exec </dev/null >"$stages_dir/$name.log" 2>&1
        "$@"
    ) &
    wait $! || status=$?
    if [ "$status" -ne 0 ]; then
        verdict=failed
        reason="exit status $status"
    fi
    record "$name" "$verdict" $((SECONDS - begin)) $((begin - stages_started)) "$reason"
    {
        flock 9
        echo "== $name: $verdict after $((SECONDS - begin)) s; its output:"
        cat "$stages_dir/$name.log"
        echo "== end of $name: $verdict"
    } 9>"$stages_dir/print.lock"
}

# stages_plan NAME...: the stages in the order the report lists them.
stages_plan() {
    stages_order=("$@")
}

stages_report() {
    local name status seconds start reason passed=0 failed=0 skipped=0
    # Stopped from outside: what an unfinished stage printed last says where it was.
    for name in "${stages_order[@]}"; do
        if [ ! -f "$stages_dir/$name.result" ] && [ -f "$stages_dir/$name.log" ]; then
            echo "== $name did not end; its output ends:"
            tail -n 30 "$stages_dir/$name.log"
        fi
    done
    echo "== Stages (wall time ${SECONDS} s in all)"
    printf '  %-10s %7s %8s  %s\n' result time start stage
    for name in "${stages_order[@]}"; do
        if [ -f "$stages_dir/$name.result" ]; then
            IFS=$'\t' read -r status seconds start reason <"$stages_dir/$name.result"
        else
            status=unfinished seconds=- start=- reason=""
        fi
        printf '  %-10s %5s s %6s s  %s%s\n' "$status" "$seconds" "$start" "$name" "${reason:+ ($reason)}"
        case "$status" in
            passed) passed=$((passed + 1)) ;;
            skipped) skipped=$((skipped + 1)) ;;
            *) failed=$((failed + 1)) ;;
        esac
    done
    echo "Stages: $passed passed, $failed failed, $skipped skipped"
    [ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
}
