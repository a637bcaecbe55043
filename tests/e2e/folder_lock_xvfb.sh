#!/usr/bin/env bash
# Two windows and numchart-render in one working folder on a virtual X
# server. While the first window's date-check box ("Chyba") waits for the
# user, the second window draws its chart and numchart-render writes its
# Sheet: the box holds no lock; once closed, its window is back in date entry. Then another process holds the folder with
# flock: numchart-render says after a second that it waits and gives up
# after ten with status 1, while the second window stays alive (it repaints
# where it is moved to, back from off the screen) and gives up with its own
# box, in date entry.
# Usage: folder_lock_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, ImageMagick and flock (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb xdotool xwininfo import convert flock

start_xvfb 1280x1024

# What the screen shows where the window stands: its row. A window's own
# picture would show it where it was when moved.
shows_row_on_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  app_alive
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 1
  import -silent -window root "png:$work/screen.png" 2>/dev/null || return 1
  convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/row.png"
  [[ $(row_shown "$work/row.png") == "$1" ]]
}

echo "== the first window rejects month 13 and its box stands"
start_numchart --log first
first=("$app_pid" "$window" "$app_log")
type_over_fields 5 13 1980
wait_for_box "the first window's box"
first_box=$box
[[ $(xdotool getwindowname "$first_box") == Chyba ]] || fail "the first box is '$(xdotool getwindowname "$first_box")', not Chyba"

echo "== the second window and numchart-render run beside the box"
start_numchart --log second
second=("$app_pid" "$window" "$app_log")
type_over_fields 29 12 1975
wait_for_row chart 20
(cd "$work/run" && timeout 20 "$render" 29 12 1975 --sheet -) >"$work/beside.sheet" 2>"$work/beside.err" \
  || fail "numchart-render beside the box failed: $(cat "$work/beside.err")"
grep -q '^29.12.1975# A B #' "$work/beside.sheet" || fail "numchart-render beside the box wrote no Sheet"
use_window "${first[@]}"
find_box || fail "the first window's box went away by itself"

echo "== the box is closed: the first window stays in date entry"
focus_window "$first_box"
xdotool key Return
wait_until_alone "the first window's box to close" 20
xdotool windowraise "$window"  # over the second window, which stands at the same place
wait_for "the first window's date row" 10 shows_row_on_screen date
stop_numchart

echo "== another process holds the folder"
use_window "${second[@]}"
flock --no-fork "$work/run" sleep 60 &  # the sleep itself holds the lock
holder=$!
track "$holder"
held() { ! flock -n "$work/run" true; }
wait_for "the folder's lock" 10 held

press Novy
wait_for_row date 10
focus_window
type_over_fields "" "" ""  # through the fields to the run, which waits for the folder
started=$SECONDS
(cd "$work/run" && "$render" 29 12 1975 --sheet -) >"$work/held.sheet" 2>"$work/held.err" &
render_pid=$!
track "$render_pid"
render_waits() { grep -q 'waiting for another run' "$work/held.err" 2>/dev/null; }
wait_for "numchart-render to say that it waits" 10 render_waits

# Most of it off the screen, then back where the user puts it: what was off
# the screen comes back only if the window paints while it waits.
xdotool windowmove "$window" -600 200
xdotool windowmove "$window" 300 200
wait_for "the waiting window to repaint where it was moved" 5 shows_row_on_screen date
kill -0 "$app_pid" || fail "the waiting window ended"

render_status=0
wait "$render_pid" || render_status=$?
elapsed=$((SECONDS - started))
[[ $render_status == 1 ]] || fail "numchart-render waiting for the folder ended with $render_status: $(cat "$work/held.err")"
((elapsed >= 9 && elapsed <= 20)) || fail "numchart-render gave up after ${elapsed}s, not after 10"
grep -q '^numchart-render: waiting for another run in this folder to end (at most 10 seconds)$' "$work/held.err" \
  || fail "numchart-render did not say that it waits: $(cat "$work/held.err")"
grep -q "^numchart-render: $work/run: another run in this folder did not end within 10 seconds$" "$work/held.err" \
  || fail "numchart-render did not say why it gave up: $(cat "$work/held.err")"
[[ ! -s $work/held.sheet ]] || fail "numchart-render wrote a Sheet without its folder"

wait_for_box "the second window's box" 15
[[ $(xdotool getwindowname "$box") == numchart ]] || fail "the waiting window's box is '$(xdotool getwindowname "$box")'"
focus_window "$box"
xdotool key Return
wait_until_alone "the second window's box to close"
wait_for "the date row after giving up" 10 shows_row_on_screen date
[[ -z $(ls -A "$work/run") ]] || fail "files left in the folder: $(ls -A "$work/run")"

echo "== the folder is free again: the window draws"
stop_process "$holder"
focus_window
click_control Input1 1
type_over_fields "" "" ""
wait_for "the chart once the folder is free" 20 shows_row_on_screen chart
[[ -z $(ls -A "$work/run") ]] || fail "files left in the folder: $(ls -A "$work/run")"
echo "PASS: a date-check box holds no lock; a held folder makes numchart-render wait, say so and give up after ${elapsed}s, and the window stay alive and give up with its box"
