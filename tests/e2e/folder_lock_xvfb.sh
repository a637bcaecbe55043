#!/usr/bin/env bash
# Two windows and numchart-render in one working folder on a virtual X
# server. While the first window's date-check box ("Chyba") waits for the
# user, the second window draws its chart and numchart-render writes its
# Sheet: the box holds no lock. Then another process holds the folder with
# flock: numchart-render says after a second that it waits and gives up
# after ten with status 1, while the second window stays alive (it repaints
# where it is moved to) and gives up with its own box, in date entry.
# Usage: folder_lock_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, ImageMagick and flock (scripts/setup.sh installs them).
set -euo pipefail

numchart=$(realpath "$1")
render=$(realpath "$2")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${DISPLAY:-} && -n ${work:-} ]] && import -silent -window root "png:$work/screen_at_failure.png" 2>/dev/null
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb xdotool import convert flock; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, xdotool, imagemagick and util-linux"
done

work=$(mktemp -d)
keep_work=${NUMCHART_E2E_KEEP:-0}
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  ((keep_work)) || rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/run"

# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"

start_xvfb 1280x1024x24
pids+=("$xvfb_pid")

shows_row() {  # window row: what the screen shows where the window stands
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
  import -silent -window root "png:$work/screen.png" 2>/dev/null || return 1
  convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/row.png"
  [[ $(row_shown "$work/row.png") == "$2" ]]
}
# start_window NAME: a window in the shared folder; sets NAME_pid and NAME_window.
start_window() {
  (cd "$work/run" && exec env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb "$numchart") >"$work/$1.log" 2>&1 &
  pids+=($!)
  printf -v "$1_pid" %s "$!"
  local pid=$!
  found() { kill -0 "$pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/$1.log")"
            window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]; }
  window=""
  wait_for "the window $1" 30 found
  wait_for "the window $1 drawn" 30 shows_row "$window" date
  printf -v "$1_window" %s "$window"
}
# The window of pid that is not the main one: a box.
box_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -n1; }
type_date() {  # window day month year: the date typed over the fields with Enter after each
  xdotool windowfocus --sync "$1"
  for field in "$2" "$3" "$4"; do
    xdotool type --delay 20 "$field"
    xdotool key Return
  done
}

echo "== the first window rejects month 13 and its box stands"
start_window first
type_date "$first_window" 5 13 1980
first_box=""
has_first_box() { first_box=$(box_of "$first_pid" "$first_window") && [[ -n $first_box ]]; }
wait_for "the first window's box" 20 has_first_box
[[ $(xdotool getwindowname "$first_box") == Chyba ]] || fail "the first box is '$(xdotool getwindowname "$first_box")', not Chyba"

echo "== the second window and numchart-render run beside the box"
start_window second
type_date "$second_window" 29 12 1975
wait_for "the second window's chart" 20 shows_row "$second_window" chart
(cd "$work/run" && timeout 20 "$render" 29 12 1975 --sheet -) >"$work/beside.sheet" 2>"$work/beside.err" \
  || fail "numchart-render beside the box failed: $(cat "$work/beside.err")"
grep -q '^29.12.1975# A B #' "$work/beside.sheet" || fail "numchart-render beside the box wrote no Sheet"
[[ -n $(box_of "$first_pid" "$first_window") ]] || fail "the first window's box went away by itself"

echo "== the box is closed: the first window closes after it"
xdotool windowfocus --sync "$first_box"
xdotool key Return
first_ended() { ! kill -0 "$first_pid" 2>/dev/null; }
wait_for "the first window to close" 20 first_ended
status=0
wait "$first_pid" || status=$?
[[ $status == 0 ]] || fail "the first window ended with status $status"

echo "== another process holds the folder"
flock --no-fork "$work/run" sleep 60 &  # the sleep itself holds the lock
pids+=($!)
holder=$!
held() { ! flock -n "$work/run" true; }
wait_for "the folder's lock" 10 held

xdotool mousemove --window "$second_window" 330 516 click 1  # Novy vypocet
wait_for "the second window's date row" 10 shows_row "$second_window" date
xdotool windowfocus --sync "$second_window"
xdotool mousemove --window "$second_window" 252 512 click 1
xdotool key Return Return Return  # through the fields to the run
started=$SECONDS
(cd "$work/run" && "$render" 29 12 1975 --sheet -) >"$work/held.sheet" 2>"$work/held.err" &
render_pid=$!
pids+=($render_pid)

sleep 2
xdotool windowmove "$second_window" 300 200
moved() { shows_row "$second_window" date; }
wait_for "the waiting window to repaint where it was moved" 5 moved
kill -0 "$second_pid" || fail "the waiting window ended"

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

second_box=""
has_second_box() { second_box=$(box_of "$second_pid" "$second_window") && [[ -n $second_box ]]; }
wait_for "the second window's box" 15 has_second_box
[[ $(xdotool getwindowname "$second_box") == numchart ]] || fail "the waiting window's box is '$(xdotool getwindowname "$second_box")'"
xdotool windowfocus --sync "$second_box"
xdotool key Return
box_gone() { [[ -z $(box_of "$second_pid" "$second_window") ]]; }
wait_for "the second window's box to close" 10 box_gone
wait_for "the date row after giving up" 10 shows_row "$second_window" date
[[ -z $(ls -A "$work/run") ]] || fail "files left in the folder: $(ls -A "$work/run")"

echo "== the folder is free again: the window draws"
kill "$holder"
wait "$holder" 2>/dev/null || true
xdotool windowfocus --sync "$second_window"
xdotool mousemove --window "$second_window" 252 512 click 1
xdotool key Return Return Return
wait_for "the chart once the folder is free" 20 shows_row "$second_window" chart
[[ -z $(ls -A "$work/run") ]] || fail "files left in the folder: $(ls -A "$work/run")"
echo "PASS: a date-check box holds no lock; a held folder makes numchart-render wait, say so and give up after ${elapsed}s, and the window stay alive and give up with its box"
