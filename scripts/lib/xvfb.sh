# shellcheck shell=bash
# A virtual X server of the caller's own, sourced by the scripts that show windows.
# start_xvfb DIR [WxHxD] starts Xvfb (screen 1024x768x24 unless given) with its log
# in DIR, waits until it accepts clients and exports DISPLAY; xvfb_pid is then its
# process, for the caller to end with stop_xvfb. Xvfb picks the display number
# itself, so that runs in parallel (other tests, other builds on the machine)
# cannot take the same one. -noreset: the server would otherwise reset when a
# program's last client leaves, and the next program, started in that moment,
# could not connect.
xvfb_pid=""
start_xvfb() {
    local dir=$1 screen=${2:-1024x768x24} number=""
    : >"$dir/xvfb-display"
    # The number, with a line end, comes on descriptor 3 once clients can connect.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>>"$dir/xvfb-display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 300); do
        if [ "$(wc -l <"$dir/xvfb-display")" -ge 1 ]; then
            number=$(head -n 1 "$dir/xvfb-display")
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! [[ "$number" =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
}
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
