#!/usr/bin/env bash
# Plays the scenario table against the window program as a user would: each
# scenario starts the program, finds its window, and sends real X11 input
# (xdotool) to the places that the window description gives the controls. The
# code boxes and the output box are read back through the clipboard (click,
# Ctrl+A, Ctrl+C, xclip), the drawn digit and the greyed pin boxes from the
# window's pixels (xwd), message boxes by their own windows.
#
# Usage: run-scenarios.sh --gen KAVELO_GEN [options] -- COMMAND [ARG...]
#   COMMAND      starts the program, e.g. build/default/window/kavelo, or
#                wine64 path/to/kavelo.exe (with DISPLAY left as it is)
#   --gen FILE   the Linux kavelo-gen, for the `generated` steps
#   --display D  the X display to use (default: $DISPLAY)
#   --xvfb       start a virtual X server of its own and use that
#   --table FILE the scenario table (default: scenarios.tsv beside this script)
#   --window-timeout S  seconds to wait for the main window (default 60)
#   --work DIR   keep the program's output and the clipboard texts in DIR
#   --backend qt|win32  the build that COMMAND starts (default: qt); a
#                scenario marked for other back ends only is skipped
#   --message-text clipboard|wine-trace
#                how a message box's text is read: copied with Ctrl+C (the
#                default), or, for Wine, whose message boxes copy nothing,
#                from the trace that WINEDEBUG=trace+msgbox writes to the
#                program's standard error
# Prints one line per check and ends with "N passed, M failed"; the exit status
# is 0 only when every check passed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
description="$root/window/main_window.json"

usage() {
    sed -n '/^# Usage:/,/^# is 0/p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

gen=""
display="${DISPLAY:-}"
table="$here/scenarios.tsv"
window_timeout=60
work=""
message_text_from=clipboard
backend=qt
own_xvfb=0
while [ $# -gt 0 ]; do
    case "$1" in
        --gen) gen="${2:?}"; shift 2 ;;
        --display) display="${2:?}"; shift 2 ;;
        --xvfb) own_xvfb=1; shift ;;
        --table) table="${2:?}"; shift 2 ;;
        --window-timeout) window_timeout="${2:?}"; shift 2 ;;
        --work) work="${2:?}"; shift 2 ;;
        --message-text) message_text_from="${2:?}"; shift 2 ;;
        --backend) backend="${2:?}"; shift 2 ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
[ $# -gt 0 ] || usage
program=("$@")
if [ -z "$gen" ] || [ ! -x "$gen" ]; then
    echo "run-scenarios.sh: --gen must name the kavelo-gen program" >&2
    exit 2
fi
[ -n "$display" ] || [ "$own_xvfb" -eq 1 ] ||
    { echo "run-scenarios.sh: no X display (--display, --xvfb or DISPLAY)" >&2; exit 2; }
[[ "$window_timeout" =~ ^[0-9]+$ ]] || usage
case "$message_text_from" in clipboard|wine-trace) ;; *) usage ;; esac
case "$backend" in qt|win32) ;; *) usage ;; esac
[ -r "$table" ] || { echo "run-scenarios.sh: cannot read $table" >&2; exit 2; }
for tool in xdotool xclip xwd xwininfo jq iconv od perl; do
    command -v "$tool" >/dev/null || { echo "run-scenarios.sh: $tool is missing (scripts/deps.sh test)" >&2; exit 2; }
done

# shellcheck source=scripts/lib/checks.sh
source "$root/scripts/lib/checks.sh"
# shellcheck source=scripts/lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"

own_work=0
if [ -z "$work" ]; then
    work="$(mktemp -d "${TMPDIR:-/tmp}/kavelo-scenarios.XXXXXX")"
    own_work=1
fi
mkdir -p "$work"
pid=""   # the program's process, while it runs
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    stop_xvfb
    if [ "$own_work" -eq 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
if [ "$own_xvfb" -eq 1 ]; then
    command -v Xvfb >/dev/null || { echo "run-scenarios.sh: Xvfb is missing (scripts/deps.sh test)" >&2; exit 2; }
    start_xvfb "$work"
else
    export DISPLAY="$display"
fi

# ---------------------------------------------------------------- helpers

# wait_for SECONDS COMMAND...: runs COMMAND every 0.02 s until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# Middle points of the controls in the main window's client coordinates: a
# control's place counts from its parent's client area, and the containers'
# client areas start at their own left and top. A segment button's middle is
# the middle of its bar or dot, a coloured pixel of its shape.
declare -A mid_x mid_y left_x
while IFS=$'\t' read -r name x y lx; do
    mid_x[$name]=$x
    mid_y[$name]=$y
    left_x[$name]=$lx
done < <(jq -r '
    (.controls | map({key: .name, value: .}) | from_entries) as $by
    | def origin($n):
        if $by[$n] == null then [0, 0]
        else origin($by[$n].parent) as $o | [$o[0] + $by[$n].left, $o[1] + $by[$n].top] end;
      .controls[]
      | origin(.parent) as $o
      | [.name, $o[0] + .left + (.width / 2 | floor), $o[1] + .top + (.height / 2 | floor),
         $o[0] + .left]
      | @tsv' "$description")
[ "${#mid_x[@]}" -eq 43 ] || { echo "run-scenarios.sh: expected 43 controls in $description" >&2; exit 2; }

known_control() { [ -n "${mid_x[$1]+set}" ]; }
all_known() {
    local name
    for name in "$@"; do known_control "$name" || return 1; done
}

win=""        # the main window's X window
status=""     # the program's exit status, once it has ended
log=""

program_running() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
program_ended() { ! program_running; }

start_program() {
    log="$work/program-$1.log"
    "${program[@]}" </dev/null >"$log" 2>&1 &
    pid=$!
    status=""
    win=""
    messages_traced=0
    local deadline=$((SECONDS + window_timeout))
    while [ -z "$win" ]; do
        win=$(xdotool search --onlyvisible --name '^Kavelo v1\.0' 2>/dev/null | head -n 1) || true
        [ -n "$win" ] && break
        if ! program_running || [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.2
    done
    # The window is mapped; wait until it is viewable, then give it the focus.
    wait_for 10 is_viewable "$win" || return 1
    focus_main
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Without a window manager nobody gives the window the keyboard focus on a
# click, so the runner does what a click-to-focus window manager would.
focus_main() { xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"; }

stop_program() {
    if program_running; then
        kill "$pid" 2>/dev/null || true
    fi
    if [ -n "$pid" ]; then
        wait "$pid" 2>/dev/null || true
    fi
    pid=""
    win=""
}

click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
click_control() { click_at "${mid_x[$1]}" "${mid_y[$1]}"; }

# The clipboard. Each read first puts a fresh marker text on it, so that a copy
# that does not happen is seen as one.
marker_count=0
marker=""
new_marker() {
    marker_count=$((marker_count + 1))
    marker="kavelo-scenarios: nothing copied ($marker_count)"
    # xclip stays in the background to serve the text; keep it off our output.
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    # Its claim on the clipboard may reach the server only after it has gone
    # to the background, and must not come after the program's copy.
    for _ in $(seq 1 500); do
        clipboard_holds_marker && return 0
        sleep 0.01
    done
    return 1
}
clipboard_to() { timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null; }
clipboard_holds_marker() {
    clipboard_to "$work/marker" && [ "$(cat "$work/marker")" = "$marker" ]
}
clipboard_changed() {
    clipboard_to "$1" && ! [ "$(cat "$1")" = "$marker" ]
}

# copy_control NAME FILE: clicks the control, Ctrl+A, Ctrl+C; FILE gets what
# the clipboard then holds (UTF-8, as X11 carries it). Fails when nothing was
# copied within 3 s.
copy_control() {
    new_marker
    xdotool windowfocus "$win" mousemove --window "$win" "${mid_x[$1]}" "${mid_y[$1]}" click 1 \
        key --clearmodifiers ctrl+a ctrl+c
    wait_for 3 clipboard_changed "$2"
}

# read_text NAME: the control's text as copied, "" when nothing was copied.
read_text() {
    if copy_control "$1" "$work/copy"; then
        cat "$work/copy"
    fi
}

# Pixels of the main window. capture saves an image of it (XWD: a header of
# 32-bit big-endian fields, a colour map, then the rows of pixels); pixel X Y
# prints the red, green and blue of one pixel of the last capture.
xwd_layout=()   # header size, byte order, bits per pixel, bytes per line, masks, colours
capture() {
    local header
    xwd -silent -id "$win" >"$work/window.xwd"
    read -r -a header < <(od -An -tu4 --endian=big -N 100 -v "$work/window.xwd" | tr -s ' \n' ' ')
    xwd_layout=("${header[0]}" "${header[7]}" "${header[11]}" "${header[12]}"
        "${header[14]}" "${header[15]}" "${header[16]}" "${header[19]}")
    [ "${xwd_layout[2]}" -eq 32 ] || { echo "the capture has ${xwd_layout[2]} bits per pixel" >&2; return 1; }
}
pixel() {
    local h_size=${xwd_layout[0]} byte_order=${xwd_layout[1]} bpl=${xwd_layout[3]}
    local rmask=${xwd_layout[4]} gmask=${xwd_layout[5]} bmask=${xwd_layout[6]} ncolors=${xwd_layout[7]}
    local offset endian=big value
    offset=$((h_size + ncolors * 12 + $2 * bpl + $1 * 4))
    [ "$byte_order" -ne 0 ] || endian=little
    value=$(od -An -tu4 --endian="$endian" -j "$offset" -N 4 "$work/window.xwd")
    value=$((value))
    echo "$(( (value & rmask) * 255 / rmask )) $(( (value & gmask) * 255 / gmask )) $(( (value & bmask) * 255 / bmask ))"
}

# The drawn digit, dp first and a last: 1 where the middle of the segment shows
# the lit red (255, 6, 6), 0 where it shows the unlit pink (255, 230, 230),
# ? for any other colour.
drawn_digit() {
    local n r g b digit=""
    capture || return 1
    for n in 8 7 6 5 4 3 2 1; do
        read -r r g b < <(pixel "${mid_x[图形按钮$n]}" "${mid_y[图形按钮$n]}")
        if [ "$r" -ge 224 ] && [ "$g" -le 48 ] && [ "$b" -le 48 ]; then
            digit+=1
        elif [ "$r" -ge 224 ] && [ "$g" -ge 200 ] && [ "$g" -le 248 ] && [ "$b" -ge 200 ] && [ "$b" -le 248 ]; then
            digit+=0
        else
            digit+="?"
        fi
    done
    echo "$digit"
}

# The pin boxes that are greyed, of those named: an enabled box is white inside
# its frame, left of its centred character.
greyed_boxes() {
    local box r g b greyed=()
    capture || return 1
    for box in "$@"; do
        read -r r g b < <(pixel "$((left_x[$box] + 5))" "${mid_y[$box]}")
        [ "$r$g$b" = 255255255 ] || greyed+=("$box")
    done
    echo "${greyed[*]}"
}

# The visible top-level window titled exactly $1, if there is one.
window_titled() {
    local w
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
# A visible titled window besides the main window (a message box nobody
# expected): reported, and closed with Enter so that the scenario can go on.
expect_no_other_window() {
    local w name
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$w" != "$win" ] || continue
        name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
        step_failed "no window but the main window is open; \"$name\" is"
        xdotool windowfocus "$w" key Return 2>/dev/null || true
        wait_for 5 window_gone "$w" || true
    done
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The message box text as Ctrl+C copies it (Windows' layout, which Qt follows):
#   ---------------------------
#   TITLE
#   ---------------------------
#   TEXT
#   ---------------------------
#   BUTTONS
#   ---------------------------
# Prints the title and the text, one a line.
message_parts() {
    tr -d '\r' <"$1" | LC_ALL=C awk '
        /^-+$/ { part++; next }
        part == 1 { title = title $0 }
        part == 2 { text = text $0 }
        END { print title; print text }'
}

# The texts of the message boxes the program has shown so far, one a line, from
# Wine's trace lines such as
#   0260:trace:msgbox:MSGBOX_OnInit L"\7ba1\811a\5b9a\4e49\91cd\590d\ff01"
# in which a character outside ASCII is written as four hex digits.
traced_messages() {
    grep -a 'trace:msgbox:MSGBOX_OnInit L"' "$log" | perl -CO -ne '
        next unless /trace:msgbox:MSGBOX_OnInit L"(.*)"\s*$/;
        my $text = $1;
        $text =~ s/\\([0-9a-f]{4}|.)/length($1) == 4 ? chr(hex($1)) : $1/ge;
        print "$text\n";'
}
messages_traced=0   # of the running program, already checked
next_traced_message() {
    local texts=()
    mapfile -t texts < <(traced_messages)
    [ "${#texts[@]}" -gt "$messages_traced" ] || return 1
    got=${texts[$messages_traced]}
    messages_traced=$((messages_traced + 1))
}

# Line ends: the box holds CR LF; on X11 the clipboard carries LF alone (the
# toolkit's or Wine's export). A lone LF becomes CR LF again, and the text is
# turned into GBK, as the box holds it.
output_box_gbk() {
    sed -e 's/\r$//' -e '$!s/$/\r/' "$1" | iconv -f UTF-8 -t GBK
}

# Cache of the output box's text (GBK), cleared by every user action.
output_cached=""
read_output_box() {
    if [ -z "$output_cached" ]; then
        copy_control 编辑框_常用 "$work/output.utf8" || return 1
        # sed adds no line end after a last line that had none.
        output_box_gbk "$work/output.utf8" >"$work/output.gbk"
        output_cached=1
    fi
}

# ---------------------------------------------------------------- steps

scenario_title=""
scenario_count=0
scenario_broken=0   # the program could not be started or has ended early

step_failed() { fail "[$scenario_count] $*"; }
step_passed() { pass "[$scenario_count] $*"; }

begin_scenario() {
    end_scenario
    scenario_title="$1"
    scenario_count=$((scenario_count + 1))
    scenario_broken=0
    echo "== [$scenario_count] $scenario_title"
    # Marked for some back ends only: the others skip it.
    if [ -n "${2-}" ] && [[ ",$2," != *",$backend,"* ]]; then
        echo "-- skipped: only for $2"
        scenario_broken=1
        return
    fi
    local started
    started=$(date +%s%N)
    if start_program "$scenario_count"; then
        echo "-- window $win shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
    else
        step_failed "the program shows its window within ${window_timeout} s"
        sed 's/^/    /' "$log"
        scenario_broken=1
        stop_program
    fi
}

end_scenario() {
    if program_running; then
        step_failed "the program still runs at the end of the scenario; stopped"
    fi
    stop_program
}

# Waits up to $1 seconds until `$2 ARGS` prints $3; puts the last print in $got.
got=""
poll_value() {
    local seconds=$1 reader=$2 want=$3
    shift 3
    local deadline=$((SECONDS + seconds))
    while :; do
        got=$("$reader" "$@")
        [ "$got" = "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

do_choose() {
    local character=$1
    focus_main
    click_control 组合框1
    # The list is open and has the keyboard: the character selects its item,
    # Enter takes it and closes the list.
    xdotool type --delay 50 "$character"
    xdotool key Return
}

do_click() {
    focus_main
    click_control "$1"
}

do_type() {
    local box=$1 text=$2
    focus_main
    click_control "$box"
    xdotool key --clearmodifiers End BackSpace BackSpace
    [ -z "$text" ] || xdotool type "$text"
    if poll_value 3 read_text "$text" "$box"; then
        step_passed "typed \"$text\" into $box"
    else
        step_failed "typed \"$text\" into $box, which then holds \"$got\""
    fi
}

do_locked() {
    if poll_value 3 greyed_boxes "$*" "$@"; then
        step_passed "greyed: $*"
    else
        step_failed "greyed: $*; greyed are only: $got"
    fi
}

code_boxes() {
    local name texts=()
    for name in 编辑框_共阴2 编辑框_共阴 编辑框_共阳2 编辑框_共阳; do
        texts+=("$(read_text "$name")")
    done
    echo "${texts[*]}"
}

do_codes() {
    local want="$1 $2 $3 $4"
    # A copy that is lost costs its 3 s wait: time for a second round.
    if poll_value 10 code_boxes "$want"; then
        step_passed "code boxes show $want"
    else
        step_failed "code boxes show $want, not \"$got\""
    fi
}

do_lit() {
    if poll_value 3 drawn_digit "$1"; then
        step_passed "the drawn digit is $1 (dp .. a)"
    else
        step_failed "the drawn digit is $1 (dp .. a), not $got"
    fi
}

do_message() {
    local title=$1 text=$2 box
    if ! box=$(wait_for_window "$title"); then
        step_failed "a message box titled \"$title\" appears"
        return
    fi
    step_passed "a message box titled \"$title\" appears"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    if [ "$message_text_from" = wine-trace ]; then
        if ! wait_for 3 next_traced_message; then
            step_failed "Wine's trace names its text"
        elif [ "$got" = "$text" ]; then
            step_passed "its text, as Wine's trace names it, is \"$text\""
        else
            step_failed "its text, as Wine's trace names it, is \"$text\", not \"$got\""
        fi
    elif new_marker && xdotool key --clearmodifiers ctrl+c && wait_for 3 clipboard_changed "$work/message"; then
        local parts=()
        mapfile -t parts < <(message_parts "$work/message")
        if [ "${parts[0]-}" = "$title" ] && [ "${parts[1]-}" = "$text" ]; then
            step_passed "its Ctrl+C text is \"$text\""
        else
            step_failed "its Ctrl+C text is \"$text\"; copied: $(tr '\r\n' '  ' <"$work/message")"
        fi
    else
        step_failed "its text can be copied with Ctrl+C"
    fi
    xdotool key Return
    if wait_for 5 window_gone "$box"; then
        step_passed "Enter closes it"
    else
        step_failed "Enter closes it"
    fi
}

wait_for_window() {
    local deadline=$((SECONDS + 10))
    until window_titled "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

do_generated() {
    local pins=$1
    if ! read_output_box; then
        step_failed "编辑框_常用 can be copied"
        return
    fi
    "$gen" --pins "$pins" --encoding gbk >"$work/gen.gbk"
    # kavelo-gen ends the table with a line end of its own; the box has none.
    head -c -2 "$work/gen.gbk" >"$work/expected.gbk"
    if cmp -s "$work/expected.gbk" "$work/output.gbk"; then
        step_passed "编辑框_常用 holds kavelo-gen's table for the pins $pins ($(wc -c <"$work/output.gbk") bytes)"
    else
        step_failed "编辑框_常用 holds kavelo-gen's table for the pins $pins: $(wc -c <"$work/output.gbk") bytes, expected $(wc -c <"$work/expected.gbk"); $(cmp "$work/expected.gbk" "$work/output.gbk" 2>&1 | head -n 1)"
    fi
}

do_line() {
    local n=$1 want
    if ! read_output_box; then
        step_failed "编辑框_常用 can be copied"
        return
    fi
    want=$(printf '%s' "$2" | iconv -f UTF-8 -t GBK)
    # Line n of the GBK text, without its CR.
    got=$(LC_ALL=C awk -v n="$n" 'NR == n { sub(/\r$/, ""); print; found = 1 } END { exit !found }' \
        "$work/output.gbk") || got="(no line $n)"
    if [ "$got" = "$want" ]; then
        step_passed "line $n of 编辑框_常用: $2"
    else
        step_failed "line $n of 编辑框_常用: $2; it is: $(printf '%s' "$got" | iconv -f GBK -t UTF-8 2>/dev/null || printf '%s' "$got")"
    fi
}

do_array() {
    local name=$1 want=$2
    if ! read_output_box; then
        step_failed "编辑框_常用 can be copied"
        return
    fi
    # What stands between the braces of "unsigned char code NAME[16]={...}".
    got=$(LC_ALL=C awk -v head="unsigned char code ${name}[16]={" '
        index($0, head) == 1 { rest = substr($0, length(head) + 1); sub(/}.*/, "", rest); print rest; found = 1 }
        END { exit !found }' "$work/output.gbk") || got="(no declaration of ${name}[16])"
    if [ "$got" = "$want" ]; then
        step_passed "编辑框_常用 declares ${name}[16]={$want}"
    else
        step_failed "编辑框_常用 declares ${name}[16]={$want}; it has: $got"
    fi
}

# Keys go to whatever has the keyboard now: the window is not given the
# focus first, so that the keys show where the focus is.
do_keys() {
    xdotool key --delay 150 "$@"
}

# The program still runs and shows its window, a second after the last step.
do_running() {
    sleep 1
    if program_running && is_viewable "$win"; then
        step_passed "the window is still shown and the program runs"
    else
        step_failed "the window is still shown and the program runs"
    fi
}

do_text() {
    local box=$1 text=$2
    if poll_value 3 read_text "$text" "$box"; then
        step_passed "$box holds \"$text\""
    else
        step_failed "$box holds \"$text\", not \"$got\""
    fi
}

do_close() {
    focus_main
    xdotool key Escape
    do_ended "Esc closes the window"
}

# The program ends by itself within 15 s, with exit status 0.
do_ended() {
    local what=${1:-"the window goes"}
    if wait_for 15 program_ended; then
        set +e
        wait "$pid"
        status=$?
        set -e
        pid=""
        if [ "$status" -eq 0 ]; then
            step_passed "$what; the program ends with exit status 0"
        else
            step_failed "$what; the program ended with exit status $status"
        fi
    else
        step_failed "$what; the program still runs 15 s later"
    fi
}

# Splits a table line at its TABs, keeping empty fields.
fields=()
split_fields() {
    local rest=$1
    fields=()
    while [[ "$rest" == *$'\t'* ]]; do
        fields+=("${rest%%$'\t'*}")
        rest=${rest#*$'\t'}
    done
    fields+=("$rest")
}

bad_step() { step_failed "table line $line_no: $*"; }

line_no=0
while IFS= read -r line || [ -n "$line" ]; do
    line_no=$((line_no + 1))
    line=${line%$'\r'}
    [ -z "$line" ] || [[ "$line" == "#"* ]] && continue
    split_fields "$line"
    action=${fields[0]}
    args=("${fields[@]:1}")
    if [ "$action" = scenario ]; then
        begin_scenario "${args[0]-}" "${args[1]-}"
        continue
    fi
    if [ -z "$scenario_title" ]; then
        scenario_title="(none)"
        bad_step "a step before the first scenario"
        continue
    fi
    [ "$scenario_broken" -eq 0 ] || continue
    if [ "$action" != close ] && [ "$action" != ended ] && ! program_running; then
        step_failed "the program ended before \"$action ${args[*]}\" (log: $(tr '\n' ' ' <"$log"))"
        scenario_broken=1
        continue
    fi
    case "$action" in
        choose|click|type|keys|close)
            expect_no_other_window
            output_cached=""
            echo "-- $action ${args[*]}"
            ;;
    esac
    case "$action:${#args[@]}" in
        choose:1) do_choose "${args[0]}" ;;
        click:1)
            if known_control "${args[0]}"; then do_click "${args[0]}"; else bad_step "no control ${args[0]}"; fi ;;
        type:1|type:2)
            if known_control "${args[0]}"; then do_type "${args[0]}" "${args[1]-}"; else bad_step "no control ${args[0]}"; fi ;;
        locked:*)
            if [ "${#args[@]}" -gt 0 ] && all_known "${args[@]}"; then do_locked "${args[@]}"; else bad_step "no such pin boxes: ${args[*]}"; fi ;;
        codes:4) do_codes "${args[@]}" ;;
        lit:1) do_lit "${args[0]}" ;;
        message:2) do_message "${args[0]}" "${args[1]}" ;;
        generated:1) do_generated "${args[0]}" ;;
        line:1|line:2) do_line "${args[0]}" "${args[1]-}" ;;
        array:2) do_array "${args[0]}" "${args[1]}" ;;
        close:0) do_close ;;
        keys:*)
            if [ "${#args[@]}" -gt 0 ]; then do_keys "${args[@]}"; else bad_step "keys without a key"; fi ;;
        running:0) do_running ;;
        ended:0) do_ended ;;
        text:1|text:2)
            if known_control "${args[0]}"; then do_text "${args[0]}" "${args[1]-}"; else bad_step "no control ${args[0]}"; fi ;;
        *) bad_step "cannot read \"$line\"" ;;
    esac
done <"$table"
end_scenario

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
