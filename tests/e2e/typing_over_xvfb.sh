#!/usr/bin/env bash
# Types dates into the real window on a virtual X server as a new user does:
# over the texts the fields already show, never clearing them first. The
# clock is fixed on the 16th, so that the day field opens with two digits
# and a typed day that is refused would show. Each chart on screen must be
# numchart-render's chart of the date typed, pixel for pixel, and not the
# chart a refused key would leave. Typed from the start, after "Novy
# vypocet" and after an error box; then a whole date pasted with Ctrl+V and
# with the middle button.
# Usage: typing_over_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, xclip, flock and ImageMagick (scripts/setup.sh installs them).
# NUMCHART_E2E_KEEP=1 keeps the screenshots even when the test passes.
set -euo pipefail

numchart=$(realpath "$1")
render=$(realpath "$2")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${DISPLAY:-} && -n ${work:-} ]] && import -silent -window root "png:$work/screen_at_failure.png" 2>/dev/null
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb xdotool xclip flock import convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, xdotool, xclip, util-linux and imagemagick (scripts/setup.sh does)"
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

# Both programs draw for this moment, so the charts agree to the last pixel.
now="2026-06-16 12:00:00"

start_xvfb 1280x1024x24
pids+=("$xvfb_pid")

(cd "$work/run" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
  QT_QPA_PLATFORM=xcb "$numchart" --now "$now") >"$work/numchart.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/numchart.log")"; }
window=""
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
wait_for "the numchart window" 30 find_window
shot() { import -silent -window "$window" "png:$1" 2>/dev/null; }
shows_row() { app_alive; shot "$work/row.png" && [[ $(row_shown "$work/row.png") == "$1" ]]; }
wait_for "the window drawn" 30 shows_row date
xdotool windowfocus --sync "$window"

# The chart of a date as numchart-render draws it, by name.
reference() {  # name day month year
  (cd "$work" && "$render" "$2" "$3" "$4" -o "$work/$1.png" --now "$now") || fail "numchart-render $2 $3 $4 failed"
}
difference=""
chart_is() {  # name: the chart on screen is that reference
  app_alive
  shot "$work/screen.png" || return 1
  convert "$work/screen.png" -crop 640x480+16+8 +repage "$work/chart.png"
  difference=$(compare -metric AE "$work/chart.png" "$work/$1.png" null: 2>&1 || true)
  [[ $difference == 0 ]]
}
await_chart() {  # name, what was done
  local deadline=$((SECONDS + 30))
  until chart_is "$1"; do
    ((SECONDS < deadline)) || { cp "$work/chart.png" "$work/chart_$1.png"; fail "$2: the chart on screen is not $1's ($difference pixels differ, chart_$1.png)"; }
    sleep 0.2
  done
  # The negative control: the chart a refused key would have left differs.
  chart_is "$3" && fail "$2: the chart on screen is $3's too; the comparison sees nothing"
  echo "$2: the chart of $1"
}
type_fields() {  # day month year, each typed where the focus is, then Enter
  for field in "$@"; do
    xdotool type --delay 30 "$field"
    xdotool key Return
  done
}
novy() {
  xdotool mousemove --window "$window" 330 516 click 1
  wait_for "the date row after Novy vypocet" 10 shows_row date
}

reference d29_5_1980 29 5 1980
reference d16_5_1980 16 5 1980
reference d5_3_1975 5 3 1975
reference d5_3_1990 5 3 1990
reference d29_12_1975 29 12 1975
reference d5_3_1980 5 3 1980

echo "== from the start: 29 5 1980 over 16 6 2000"
type_fields 29 5 1980
await_chart d29_5_1980 "typed from the start" d16_5_1980

echo "== after Novy vypocet: 5 3 1975 over 29 5 1980"
novy
type_fields 5 3 1975
await_chart d5_3_1975 "typed after Novy vypocet" d29_5_1980

echo "== after a box: the run gives up on a held folder, then the year typed again"
novy
flock --no-fork "$work/run" sleep 60 &  # the sleep itself holds the lock
holder=$!
pids+=("$holder")
held() { ! flock -n "$work/run" true; }
wait_for "the folder's lock" 10 held
xdotool key Return Return  # the day and the month as they are
xdotool type --delay 30 1975
xdotool key Return  # the run waits for the folder, then gives up with its box
box=""
find_box() { app_alive; box=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [[ -n $box ]]; }
wait_for "the box of the held folder" 30 find_box
kill "$holder"
wait "$holder" 2>/dev/null || true
xdotool windowfocus --sync "$box"
xdotool key Return  # OK
box_gone() { app_alive; ! xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" >/dev/null; }
wait_for "the box to close" 10 box_gone
wait_for "the date row after the box" 10 shows_row date
xdotool windowfocus --sync "$window"
type_fields 1990  # the focus is back on the year
await_chart d5_3_1990 "typed after a box" d5_3_1975

echo "== Ctrl+V of a whole date in the day field"
novy
printf '29. 12. 1975' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v Return
await_chart d29_12_1975 "pasted with Ctrl+V" d5_3_1990

echo "== the middle button pastes a selected whole date into the month field"
novy
printf '1980-03-05' | xclip -selection primary >/dev/null 2>&1
xdotool mousemove --window "$window" 284 512 click 2  # Input2
xdotool key Return
await_chart d5_3_1980 "pasted with the middle button" d29_12_1975

echo "PASS: dates typed over the fields from the start, after Novy vypocet and after a box, and whole dates pasted with Ctrl+V and the middle button, give their charts"
