#!/usr/bin/env bash
# Drives the real window on a virtual X server the way a user does: types a
# date, presses Enter, and checks that the chart on screen is, pixel for pixel
# outside the time of day, what numchart-render draws for the same date; then
# saves it through the save dialog and decodes the JPEG; then pastes a year
# that is no integer and presses Enter: the error box must stand over one row.
# Then the same date on a screen scaled by two: the chart on screen is what
# numchart-render --scale 2 draws.
# Usage: window_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool, xclip and ImageMagick (scripts/setup.sh installs them).
# NUMCHART_E2E_KEEP=1 keeps the screenshots even when the test passes.
set -euo pipefail

numchart=$(realpath "$1")
render=$(realpath "$2")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb xdotool xclip import convert compare identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, xdotool, xclip and imagemagick (scripts/setup.sh does)"
done

work=$(mktemp -d)
keep_work=${NUMCHART_E2E_KEEP:-0}
xvfb_pid=""
app_pid=""
cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  ((keep_work)) || rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/run" "$work/saves"

# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"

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

echo "== Xvfb"
# Room for the window at twice its size too.
start_xvfb 2048x1536x24
echo "display $DISPLAY"

echo "== start numchart"
(cd "$work/run" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
  QT_QPA_PLATFORM=xcb "$numchart") >"$work/numchart.log" 2>&1 &
app_pid=$!
app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/numchart.log")"; }
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
window=""
wait_for "the numchart window" 30 find_window
echo "window $window"
xdotool windowfocus --sync "$window"

# Click places are the centres of the controls, in client coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Each text typed over what the focused field shows, then Enter.
type_fields() {
  for field in "$@"; do
    xdotool type --delay 20 "$field"
    xdotool key Return
  done
}

echo "== type 29 12 1975 over the defaults, Enter from field to field"
type_fields 29 12 1975  # the last Enter runs the calculation

echo "== compare the chart on screen with the reference"
# Polls until the chart on screen, as a scale of 1 or 2 shows it, is the
# reference outside the time of day.
screen_matches() {  # suffix ("" or 2), crop geometry, mask function
  app_alive
  import -silent -window "$window" "png:$work/screen$1.png" 2>/dev/null || return 1
  convert "$work/screen$1.png" -crop "$2" +repage "$work/chart$1_full.png"
  "$3" "$work/chart$1_full.png" "$work/chart$1.png"
  difference=$(pixel_difference "$work/chart$1.png" "$work/ref$1.png")
  [[ $difference == 0 ]]
}
await_screen() {  # suffix, crop geometry, mask function, what differs
  local deadline=$((SECONDS + 30))
  until screen_matches "$1" "$2" "$3"; do
    if ((SECONDS >= deadline)); then
      compare "$work/chart$1.png" "$work/ref$1.png" "$work/difference$1.png" 2>/dev/null || true
      fail "$4: $difference pixels (difference$1.png)"
    fi
    sleep 0.2
  done
}
difference=""
await_screen "" 640x480+16+8 mask_time "the chart on screen differs from numchart-render's"
echo "identical outside the time of day"

echo "== save through the dialog"
click 526 516  # Uloz
find_dialog() {
  app_alive
  dialog=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [[ -n $dialog ]]
}
dialog=""
wait_for "the save dialog" 20 find_dialog
xdotool windowfocus "$dialog" 2>/dev/null || true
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

dialog_gone() { ! xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" >/dev/null; }
wait_for "the save dialog to close" 10 dialog_gone

echo "== paste a year that is no integer, then Enter"
shot() { import -silent -window "$window" "png:$1" 2>/dev/null; }
shows_row() { app_alive; shot "$work/row.png" && [[ $(row_shown "$work/row.png") == "$1" ]]; }

click 330 516  # Novy
wait_for "the date row after Novy vypocet" 10 shows_row date
type_fields 29 12
# The year field, emptied: the last entry of its menu that can be chosen is then Paste.
xdotool key BackSpace
printf '19a5' | xclip -selection clipboard >/dev/null 2>&1
xdotool mousemove --window "$window" 325 512 click 3  # the year field's context menu
find_popup() {
  app_alive
  popup=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [[ -n $popup ]]
}
popup=""
wait_for "the context menu" 10 find_popup
sleep 0.3
import -silent -window root "png:$work/context_menu.png" 2>/dev/null || true
# Up from the bottom stops at the last entry that can be chosen: in the
# emptied field there is nothing to delete or select, so that is Paste.
xdotool key Up Return
wait_for "the context menu to close" 10 dialog_gone
xdotool key Return  # runs the calculation with '19a5' as pasted

box=""
find_box() { find_popup && box=$popup; }
wait_for "the error box" 20 find_box
# Every look while the box stands shows one row, and it settles on the chart's.
for i in 1 2 3 4 5 6 7 8 9 10; do
  app_alive
  shot "$work/box_$i.png" || fail "no screenshot of the window behind the box"
  row=$(row_shown "$work/box_$i.png")
  [[ $row == date || $row == chart ]] || fail "behind the error box the window shows $row (box_$i.png)"
  sleep 0.1
done
[[ $row == chart ]] || fail "behind the error box the window still shows the $row row, not the chart's (box_10.png)"
import -silent -window root "png:$work/box_screen.png" 2>/dev/null || true
echo "one row behind the box: $row"
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return  # OK
wait_for "the error box to close" 10 dialog_gone
shot "$work/after_box.png" || fail "no screenshot after the box"
row=$(row_shown "$work/after_box.png")
[[ $row == chart ]] || fail "after the box the window shows $row"

echo "== close the window"
# What a window manager sends when the user closes the window.
if command -v python3 >/dev/null; then
  python3 - "$window" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
EOF
  app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  wait_for "numchart to end after closing its window" 10 app_ended
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status == 0 ]] || fail "numchart ended with status $status after its window was closed: $(cat "$work/numchart.log")"
else
  echo "python3 not found: ending numchart with a signal instead of closing its window"
fi

echo "== a screen scaled by two"
(cd "$work" && "$render" 29 12 1975 -o "$work/ref2_full.png" --scale 2 --now "$now") || fail "numchart-render --scale 2 failed"
mask_time2() { convert "$1" -fill white -draw "rectangle 800,0 $((2 * time_right + 1)),33" "$2"; }
mask_time2 "$work/ref2_full.png" "$work/ref2.png"
(cd "$work/run" && exec env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR=2 \
  QT_QPA_PLATFORM=xcb "$numchart") >"$work/numchart2.log" 2>&1 &
app_pid=$!
window=""
wait_for "the numchart window at scale 2" 30 find_window
xdotool windowfocus --sync "$window"
type_fields 29 12 1975
await_screen 2 1280x960+32+16 mask_time2 "the chart on the screen scaled by two differs from numchart-render --scale 2"
echo "identical to numchart-render --scale 2 outside the time of day"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "PASS: typed date, chart on screen, saved JPEG, one row behind the box of a pasted year; at scale 2 the chart drawn as vectors"
