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
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb xdotool xclip xwininfo flock import convert compare

# Both programs draw for this moment, so the charts agree to the last pixel.
now="2026-06-16 12:00:00"

start_xvfb 1280x1024
start_numchart --now "$now"

# The chart of a date as numchart-render draws it, by name.
reference() {  # name day month year
  (cd "$work" && "$render" "$2" "$3" "$4" -o "$work/$1.png" --now "$now") || fail "numchart-render $2 $3 $4 failed"
}
press_novy() {
  press Novy
  wait_for_row date 10
}

reference d29_5_1980 29 5 1980
reference d16_5_1980 16 5 1980
reference d5_3_1975 5 3 1975
reference d5_3_1990 5 3 1990
reference d29_12_1975 29 12 1975
reference d5_3_1980 5 3 1980

echo "== from the start: 29 5 1980 over 16 6 2000"
type_over_fields 29 5 1980
await_chart d29_5_1980 "typed from the start" d16_5_1980

echo "== after Novy vypocet: 5 3 1975 over 29 5 1980"
press_novy
type_over_fields 5 3 1975
await_chart d5_3_1975 "typed after Novy vypocet" d29_5_1980

echo "== after a box: the run gives up on a held folder, then the year typed again"
press_novy
flock --no-fork "$work/run" sleep 60 &  # the sleep itself holds the lock
holder=$!
track "$holder"
held() { ! flock -n "$work/run" true; }
wait_for "the folder's lock" 10 held
type_over_fields "" "" 1975  # the day and the month as they are; the run waits for the folder, then gives up with its box
wait_for_box "the box of the held folder" 30
stop_process "$holder"
focus_window "$box"
xdotool key Return  # OK
wait_until_alone
wait_for_row date 10
focus_window
type_over_fields 1990  # the focus is back on the year
await_chart d5_3_1990 "typed after a box" d5_3_1975

echo "== Ctrl+V of a whole date in the day field"
press_novy
printf '29. 12. 1975' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v Return
await_chart d29_12_1975 "pasted with Ctrl+V" d5_3_1990

echo "== the middle button pastes a selected whole date into the month field"
press_novy
printf '1980-03-05' | xclip -selection primary >/dev/null 2>&1
click_control Input2 2
xdotool key Return
await_chart d5_3_1980 "pasted with the middle button" d29_12_1975

echo "PASS: dates typed over the fields from the start, after Novy vypocet and after a box, and whole dates pasted with Ctrl+V and the middle button, give their charts"
