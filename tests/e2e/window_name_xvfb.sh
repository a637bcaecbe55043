#!/usr/bin/env bash
# A name typed into the real window on a virtual X server with real keys,
# diacritics and all: Shift+Tab from the day field, where the window puts
# the focus, to the name; Enter on to the day; the date typed over the
# defaults; Enter. The chart on screen must be numchart-render --name's,
# pixel for pixel, and not the chart without the name. Then after "Novy
# vypocet" the day has the focus again and the name stays; a refused name
# shows its box and leaves the window in the date entry with the name
# selected, so that typing replaces it.
# Usage: window_name_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, xwininfo, ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb xdotool xwininfo import convert compare

now="2026-06-16 12:00:00"

start_xvfb 1280x1024
start_numchart --now "$now"

reference() {  # picture name, then numchart-render's arguments
  local picture=$1
  shift
  (cd "$work" && "$render" "$@" -o "$work/$picture.png" --now "$now") || fail "numchart-render $* failed"
}
reference jana 29 12 1975 --name "Jana Nováková"
reference plain 29 12 1975
reference jana1980 5 3 1980 --name "Jana Nováková"
reference plain1980 5 3 1980
reference ema 5 3 1980 --name "Ema Ďurčová"

echo "== the name first, with Shift+Tab from the day field, then the date over the defaults"
xdotool key shift+Tab
# Letters outside the keymap take xdotool a remap each: typed slower, none is lost.
xdotool type --delay 80 "Jana Nováková"
xdotool key Return  # on to the day
type_over_fields 29 12 1975
await_chart jana "a name with diacritics, then the date" plain

echo "== after Novy vypocet the day has the focus, and the name stays"
press Novy
wait_for_row date 10
type_over_fields 5 3 1980
await_chart jana1980 "the date typed after Novy vypocet" plain1980

echo "== a refused name: its box, then the name selected in the date entry"
press Novy
wait_for_row date 10
xdotool key shift+Tab
xdotool type --delay 20 "Ema 5"
xdotool key Return Return Return Return
wait_for_box "the box of the refused name" 20
[[ $(xdotool getwindowname "$box") == Chyba ]] || fail "the box is '$(xdotool getwindowname "$box")', not Chyba"
focus_window "$box"
xdotool key Return  # OK
wait_until_alone
wait_for_row date 10
focus_window
xdotool type --delay 80 "Ema Ďurčová"  # over the selected name
xdotool key Return Return Return Return
await_chart ema "the name typed again over the refused one" jana1980

echo "PASS: a name typed with real keys gives numchart-render --name's chart, the day keeps the first focus, and a refused name keeps the window in the date entry with the name to type over"
