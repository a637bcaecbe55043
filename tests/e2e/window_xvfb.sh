#!/usr/bin/env bash
# Drives the real window on a desktop (openbox on Xvfb) the way a user does:
# types a date, presses Enter, and checks that the chart on screen is, pixel
# for pixel outside the time of day, what numchart-render draws for the same
# date; then saves it through the save dialog and decodes the JPEG; then
# pastes a year that is no integer and presses Enter: the error box must
# stand over one row; then closes the window, and numchart ends with status
# 0. Then the same date on a screen scaled by two: the chart on screen is
# what numchart-render --scale 2 draws.
# Usage: window_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xclip, x11-utils and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xclip xprop xwininfo import convert compare identify
mkdir "$work/saves"

# The time of day is drawn at (405, 1); the two clocks differ there only.
# time_right is set from the reference's draw list below.
time_right=608
mask_time() { convert "$1" -fill white -draw "rectangle 400,0 $time_right,16" "$2"; }

# Number of differing pixels, or a text when the images cannot be compared.
pixel_difference() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

echo "== reference chart from numchart-render"
now="$(date '+%Y-%m-%d') 12:00:00"
(cd "$work" && "$render" 29 12 1975 -o "$work/ref_full.png" --draws "$work/ref.draws" --now "$now") \
  || fail "numchart-render failed"
# Mask no more than the time's own cells (7 pixels each), so that the top of
# the pyramid next to it is still compared.
time_text=$(awk -F'\t' '$1 == 405 && $2 == 1 && $3 == "clRed" { print $4; exit }' "$work/ref.draws")
# Two spare cells in case the time on screen is the longer one.
if [[ -n $time_text ]]; then time_right=$((405 + 7 * (${#time_text} + 2))); fi
((time_right <= 608)) || time_right=608
echo "time of day '$time_text', masked up to x = $time_right"
mask_time "$work/ref_full.png" "$work/ref.png"

echo "== a desktop with room for the window at twice its size too"
start_desktop 2048x1536
echo "display $DISPLAY"

echo "== start numchart"
start_numchart
echo "window $window"

echo "== type 29 12 1975 over the defaults, Enter from field to field"
type_over_fields 29 12 1975

echo "== compare the chart on screen with the reference"
# Polls until the chart on screen, as a scale of 1 or 2 shows it, is the
# reference outside the time of day.
screen_matches() {  # suffix ("" or 2), mask function
  app_alive
  shot "$work/screen$1.png" || return 1
  convert "$work/screen$1.png" -crop "$(control_in_window Image)" +repage "$work/chart$1_full.png"
  "$2" "$work/chart$1_full.png" "$work/chart$1.png"
  difference=$(pixel_difference "$work/chart$1.png" "$work/ref$1.png")
  [[ $difference == 0 ]]
}
await_screen() {  # suffix, mask function, what differs
  local deadline=$((SECONDS + 30))
  until screen_matches "$1" "$2"; do
    if ((SECONDS >= deadline)); then
      compare "$work/chart$1.png" "$work/ref$1.png" "$work/difference$1.png" 2>/dev/null || true
      fail "$3: $difference pixels (difference$1.png)"
    fi
    sleep 0.2
  done
}
difference=""
await_screen "" mask_time "the chart on screen differs from numchart-render's"
echo "identical outside the time of day"

echo "== press Uloz and save through the dialog"
press Uloz
wait_for_box "the save dialog"
focus_window "$box"
saved="$work/saves/saved"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
saved_complete() { app_alive; [[ -s $saved.jpg ]] && identify "$saved.jpg" >/dev/null 2>&1; }
wait_for "$saved.jpg" 20 saved_complete
read -r format width height < <(identify -format '%m %w %h\n' "$saved.jpg")
[[ "$format $width $height" == "JPEG 640 480" ]] || fail "saved.jpg is $format $width x $height, not a 640 by 480 JPEG"
# The JPEG is lossy: near the chart on screen, not equal to it.
mask_time "$saved.jpg" "$work/saved_masked.png"
psnr=$(compare -metric PSNR "$work/saved_masked.png" "$work/chart.png" null: 2>&1 || true)
awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p + 0 >= 25) }' || fail "saved.jpg is not the chart (PSNR $psnr dB)"
echo "saved.jpg decodes, PSNR $psnr dB against the screen"

leftovers=$(ls -A "$work/run")
[[ -z $leftovers ]] || fail "the run left files in the working directory: $leftovers"
wait_until_alone "the save dialog to close"

echo "== press Novy vypocet, paste a year that is no integer, then Enter"
press Novy
wait_for_row date 10
type_over_fields 29 12
# The year field, emptied: the last entry of its menu that can be chosen is then Paste.
xdotool key BackSpace
printf '19a5' | xclip -selection clipboard >/dev/null 2>&1
click_control Input3 3  # the year field's context menu
wait_for_box "the context menu" 10
import -silent -window root "png:$work/context_menu.png" 2>/dev/null || true
# Up from the bottom stops at the last entry that can be chosen: in the
# emptied field there is nothing to delete or select, so that is Paste.
xdotool key Up Return
wait_until_alone "the context menu to close"
xdotool key Return  # runs the calculation with '19a5' as pasted

wait_for_box "the error box"
# Every look while the box stands shows one row, and it settles on the chart's.
for i in 1 2 3 4 5 6 7 8 9 10; do
  app_alive
  shot "$work/box_$i.png" || fail "no screenshot of the window behind the box"
  row=$(row_shown "$work/box_$i.png")
  [[ $row == date || $row == chart ]] || fail "behind the error box the window shows $row (box_$i.png)"
done
[[ $row == chart ]] || fail "behind the error box the window still shows the $row row, not the chart's (box_10.png)"
import -silent -window root "png:$work/box_screen.png" 2>/dev/null || true
echo "one row behind the box: $row"
focus_window "$box"
xdotool key Return  # OK
wait_until_alone "the error box to close"
shot "$work/after_box.png" || fail "no screenshot after the box"
row=$(row_shown "$work/after_box.png")
[[ $row == chart ]] || fail "after the box the window shows $row"

echo "== close the window"
close_window

echo "== a screen scaled by two"
(cd "$work" && "$render" 29 12 1975 -o "$work/ref2_full.png" --scale 2 --now "$now") || fail "numchart-render --scale 2 failed"
mask_time2() { convert "$1" -fill white -draw "rectangle 800,0 $((2 * time_right + 1)),33" "$2"; }
mask_time2 "$work/ref2_full.png" "$work/ref2.png"
start_numchart --scale 2 --log numchart2
type_over_fields 29 12 1975
await_screen 2 mask_time2 "the chart on the screen scaled by two differs from numchart-render --scale 2"
echo "identical to numchart-render --scale 2 outside the time of day"
stop_numchart
echo "PASS: typed date, chart on screen, saved JPEG, one row behind the box of a pasted year, the window closed; at scale 2 the chart drawn as vectors"
