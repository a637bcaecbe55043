#!/usr/bin/env bash
# Opens the real window under a window manager (openbox on a 1280 by 1024
# virtual screen) at scale 1 and at scale 2: its frame must lie inside the
# screen's free area. At scale 1 it keeps its stored place and size; at
# scale 2, where the window is larger than the screen, the date row is still
# on screen.
# Usage: window_place_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xprop, xwininfo and ImageMagick.
set -euo pipefail

numchart=$(realpath "$1")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, openbox, xdotool, x11-utils and imagemagick (scripts/setup.sh does)"
done

work=$(mktemp -d)
keep_work=${NUMCHART_E2E_KEEP:-0}
xvfb_pid="" wm_pid="" app_pid=""
mkdir "$work/run"

# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
trap stop_desktop EXIT

echo "== Xvfb 1280x1024 with openbox"
start_desktop 1280x1024
area=""
area_known() { area=$(work_area 2>/dev/null) && [[ -n $area ]]; }
wait_for "openbox's work area" 10 area_known
read -r area_x area_y area_w area_h <<<"$area"
echo "display $DISPLAY, free area $area_w x $area_h at ($area_x, $area_y)"

app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/numchart.log")"; }
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
frame=""
frame_inside() {
  app_alive
  frame=$(frame_of "$window") || return 1
  local x y w h
  read -r x y w h <<<"$frame"
  ((x >= area_x && y >= area_y && x + w <= area_x + area_w && y + h <= area_y + area_h))
}
client_size() { xwininfo -id "$window" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }'; }

for scale in 1 2; do
  echo "== scale $scale"
  (cd "$work/run" && exec env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR=$scale \
    QT_QPA_PLATFORM=xcb "$numchart") >"$work/numchart$scale.log" 2>&1 &
  app_pid=$!
  window=""
  wait_for "the numchart window at scale $scale" 30 find_window
  if [[ $scale == 1 ]]; then
    # The stored place and size, framed: nothing to mend.
    at_stored_place() { frame_inside && [[ $(cut -d' ' -f1,2 <<<"$frame") == "235 99" ]]; }
    wait_for "the frame at its stored place (235, 99) inside the screen" 20 at_stored_place
    [[ $(client_size) == "667 541" ]] || fail "at scale 1 the window is $(client_size), not 667 by 541"
  else
    wait_for "the frame inside the screen" 20 frame_inside
  fi
  echo "frame $frame inside the free area"
  # The date row, at the bottom of the client area, is on screen: the day
  # field (21 by 24 at (242, 500) of the stored form, below the chart, which
  # may be drawn smaller) shows its frame and digits. Its place is taken from
  # the window at every look: the window may still settle.
  day_field() {
    local cx cy cw ch
    read -r cx cy cw ch < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    local dy=$((541 - ch / scale))
    echo "$((21 * scale))x$((24 * scale))+$((cx + 242 * scale))+$((cy + (500 - dy) * scale))"
  }
  field_shown() { app_alive; import -silent -window root "png:$work/screen$scale.png" 2>/dev/null && ! blank "$work/screen$scale.png" "$(day_field)"; }
  wait_for "the day field on the screen (screen$scale.png)" 20 field_shown

  stop_app
done
echo "PASS: at scale 1 and 2 on a 1280 by 1024 screen the frame lies inside the screen, the date row on it"
