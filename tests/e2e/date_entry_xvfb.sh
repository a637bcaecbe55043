#!/usr/bin/env bash
# Date entry in the real window with real keys, as a new user types:
# - a refused date keeps what was typed: after the date check's box the
#   window stays in date entry, the fields as typed, the wrong field's text
#   selected (so that the next digits replace it), and no chart of the
#   refused date on show;
# - a separator (".", "/", "-" or a blank) typed in the day or the month
#   moves on to the next field with its text selected: a whole date typed
#   into the day field fills all three;
# - Enter pressed twice, or held, in the year field draws the chart and
#   leaves it on show: only a key pressed once the chart stands presses
#   "Novy vypocet".
# Each chart on screen is compared pixel for pixel with numchart-render's.
# Usage: date_entry_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, xclip and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb xdotool xclip xwininfo import convert compare

now="2026-06-16 12:00:00"
start_xvfb 1280x1024
start_numchart --now "$now"

reference() {  # name day month year
  (cd "$work" && "$render" "$2" "$3" "$4" -o "$work/$1.png" --now "$now" 2>/dev/null) || [[ $? == 2 ]] ||
    fail "numchart-render $2 $3 $4 failed"
}
chart_crop() { convert "$1" -crop "$(control_in_window Image)" +repage "$2"; }
difference=""
chart_is() {  # name
  app_alive
  shot "$work/screen.png" || return 1
  chart_crop "$work/screen.png" "$work/chart.png"
  difference=$(compare -metric AE "$work/chart.png" "$work/$1.png" null: 2>&1 || true)
  [[ $difference == 0 ]]
}
await_chart() {  # name, what was done, another chart that must differ
  wait_for "$2: the chart of $1 ($difference pixels differ)" 30 chart_is "$1"
  chart_is "$3" && fail "$2: the chart on screen is $3's too; the comparison sees nothing"
  echo "$2: the chart of $1"
}
# The clean background, as the window opens with it.
shot "$work/start.png"
chart_crop "$work/start.png" "$work/background.png"

reference d31_4_2000 31 4 2000
reference d30_4_2000 30 4 2000
reference d5_13_1980 5 13 1980
reference d5_12_1980 5 12 1980
reference d29_12_1975 29 12 1975
reference d5_3_1980 5 3 1980
reference d7_8_1990 7 8 1990
reference d1_2_2003 1 2 2003

# The date check's box with its text, closed with Enter; then date entry.
close_refusal() {  # what
  wait_for_box "the box of $1"
  [[ $(xdotool getwindowname "$box") == Chyba ]] || fail "the box of $1 is '$(xdotool getwindowname "$box")', not Chyba"
  focus_window "$box"
  xdotool key Return
  wait_until_alone
  wait_for_row date 10
  chart_is background || fail "after the box of $1 the chart shows something other than the clean background (chart.png)"
}

echo "== a refused day: 31 4 2000, the box, then 30 typed over the day"
type_over_fields 31 4 2000
close_refusal "31.4.2000"
type_over_fields 30 "" ""  # the day typed over, the month and the year as typed
await_chart d30_4_2000 "30 typed over the refused day" d31_4_2000

echo "== a refused month: 5 13 1980 after Novy vypocet, the box, then 12 typed over the month"
press Novy
wait_for_row date 10
type_over_fields 5 13 1980
close_refusal "5.13.1980"
type_over_fields 12 ""
await_chart d5_12_1980 "12 typed over the refused month" d5_13_1980

echo "== separators move on: whole dates typed into the day field"
for typed in 29.12.1975 5/3/1980 "7 8 1990" 1-2-2003; do
  IFS='./ -' read -r d m y <<<"$typed"
  press Novy
  wait_for_row date 10
  xdotool type --delay 30 "$typed"
  xdotool key Return
  await_chart "d${d}_${m}_${y}" "'$typed' typed into the day field" d30_4_2000
done

# Every key before it has been taken: Ctrl+C copies the readings once the
# keys typed before it are done with.
keys_taken() { [[ -n $(copied_from "$window") ]] || fail "Ctrl+C copied nothing: no chart on show"; }

echo "== Enter twice in the year field"
press Novy
wait_for_row date 10
type_over_fields 29 12
xdotool type --delay 30 1975
xdotool key --delay 150 Return Return
keys_taken
shows_row chart || fail "a second Enter 150 ms after the first took the chart away"
await_chart d29_12_1975 "Enter twice" d1_2_2003

echo "== Enter held in the year field"
press Novy
wait_for_row date 10
type_over_fields 29 12
xdotool type --delay 30 1975
# Held past the keyboard's repeat delay (660 ms under Xvfb), so that it
# repeats, but let go before its repeats could have gone round through the
# fields to a new chart.
xdotool keydown Return sleep 0.75 keyup Return
keys_taken
shows_row chart || fail "Enter held took the chart away"

echo "== a fresh Enter once the chart stands presses Novy vypocet"
focus_window
xdotool key Return
wait_for_row date 10
echo "PASS: a refused day and month keep the fields as typed with the wrong one selected, separators move on, and only a fresh Enter leaves the chart"
