# What the end-to-end scripts share (sourced; not a test itself), so that a
# test reads as its user acts:
#   e2e_begin "$@"; needs Xvfb xdotool import convert
#   start_xvfb 1280x1024; start_numchart --now "2026-06-16 12:00:00"
#   type_over_fields 29 12 1975; wait_for_row chart; press Uloz; close_window
# Every process the script starts is stopped by one trap; a missing tool is a
# skip (77); the controls' places come from the window's layout table, which
# the build writes (build/window_layout.sh).
# Every script is called as: script <numchart> <numchart-render> <build dir>.
# NUMCHART_E2E_KEEP=1 keeps the work folder (screenshots, logs) even on a pass.

# A command that ends the script under set -e names itself, so that a run
# that stops early says where.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited $?" >&2' ERR

pids=()        # every process started, stopped by the trap in reverse order
exit_hooks=()  # commands the trap runs before it removes the work folder

# The programs, the work folder, the trap and the layout table.
e2e_begin() {
  numchart=$(realpath "$1")
  render=$(realpath "$2")
  local layout="$3/window_layout.sh"
  [[ -r $layout ]] || fail "$layout is missing: the build writes it (cmake --build)"
  # shellcheck source=/dev/null
  source "$layout"
  work=$(mktemp -d)
  keep_work=${NUMCHART_E2E_KEEP:-0}
  mkdir "$work/run"
  trap e2e_end EXIT
}

e2e_end() {
  local hook i
  for hook in "${exit_hooks[@]}"; do eval "$hook" || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null || true; done
  [[ -z ${work:-} ]] || ((keep_work)) || rm -rf "$work"
}

# A process for the trap to stop.
track() { pids+=("$1"); }

# Stops one process started by the script and forgets it.
stop_process() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  local kept=() pid
  for pid in "${pids[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  pids=("${kept[@]}")
}

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${DISPLAY:-} && -n ${work:-} ]] && import -silent -window root "png:$work/screen_at_failure.png" 2>/dev/null
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  # CI installs everything: there a missing piece is a failure.
  [[ ${CI:-} == true ]] && exit 1
  exit 77
}

# Tools the script cannot run without: a missing one skips it.
needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh installs it)"
  done
}

# Polls a command until it succeeds; fails with the given text after the timeout.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what"
    sleep 0.1
  done
}

# A virtual X server of the given size ("1280x1024") on a display of its
# own choosing; exports DISPLAY.
start_xvfb() {
  display_file=$(mktemp "$work/display.XXXXXX")  # a file of its own: a script may start one after another
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp 3>"$display_file" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  track "$xvfb_pid"
  wait_for "Xvfb" 20 display_ready
  export DISPLAY=":$(head -n1 "$display_file")"
}
display_ready() {
  grep -q '^[0-9][0-9]*$' "$display_file" || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb died: $(cat "$work/xvfb.log")"; false; }
}

# The same with the openbox window manager, as a desktop has it.
start_desktop() {
  start_xvfb "$1"
  mkdir -p "$work/wm-home"
  HOME="$work/wm-home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  track "$wm_pid"
  wait_for "openbox" 20 wm_ready
}
wm_ready() {
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox died: $(cat "$work/openbox.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts the window and waits until it shows its date row; sets app_pid,
# window and app_scale. Options: --now MOMENT (the clock fixed), --scale N
# (QT_SCALE_FACTOR; none by default), --in FOLDER (the working folder,
# $work/run by default), --log NAME, --env NAME=VALUE, --opening (returns
# once the window is there, before it is drawn); after --, a command that
# runs it (as another user, say).
start_numchart() {
  local folder=$work/run log=numchart args=() envs=() scale="" settled=1
  while (($#)); do
    case $1 in
      --opening) settled=0; shift ;;
      --now) args+=(--now "$2"); shift 2 ;;
      --scale) scale=$2; shift 2 ;;
      --in) folder=$2; shift 2 ;;
      --log) log=$2; shift 2 ;;
      --env) envs+=("$2"); shift 2 ;;
      --) shift; break ;;
      *) fail "start_numchart: unknown option $1" ;;
    esac
  done
  app_scale=${scale:-1}
  local scaling=(-u QT_SCALE_FACTOR)
  [[ -n $scale ]] && scaling=(QT_SCALE_FACTOR="$scale")
  app_log=$work/$log.log
  (cd "$folder" && exec "$@" env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING "${scaling[@]}" \
    QT_QPA_PLATFORM=xcb "${envs[@]}" "$numchart" "${args[@]}") >"$app_log" 2>&1 &
  app_pid=$!
  track "$app_pid"
  window=""
  wait_for "the numchart window" 30 find_window
  ((settled)) || return 0
  wait_for "the window's date row" 30 shows_row date
  focus_window
}

# The main window of the program started last, found by its process.
find_window() {
  app_alive
  window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$app_log")"; }

# Acts on another window started before: its process, its window, its log.
use_window() { app_pid=$1 window=$2 app_log=$3; }

focus_window() { timeout 10 xdotool windowfocus --sync "${1:-$window}" 2>/dev/null || true; }

# From the day field, where the window puts the focus with its text
# selected, each text typed over what its field shows, then Enter; the last
# Enter, in the year field, runs the calculation.
type_over_fields() {
  local text
  for text in "$@"; do
    [[ -z $text ]] || xdotool type --delay 20 "$text"
    xdotool key Return
  done
}

# A control's place in the window as crop geometry ("WxH+X+Y"), from the
# layout table: at the window's scale, and moved up with the rows when the
# window shows its chart smaller.
control_in_window() {
  local left top width height client_width client_height shown_height
  read -r left top width height <<<"$(layout_of "$1")"
  read -r client_width client_height <<<"$layout_client"
  shown_height=$(xwininfo -id "$window" 2>/dev/null | awk '/Height:/ { print $NF }')
  [[ -n $shown_height ]] || return 1
  local up=0
  [[ $(layout_row_of "$1") == picture ]] || up=$((client_height - shown_height / app_scale))
  echo "$((width * app_scale))x$((height * app_scale))+$((left * app_scale))+$(((top - up) * app_scale))"
}
layout_of() {
  local name="layout_$1"
  [[ -n ${!name:-} ]] || fail "the layout table has no control $1"
  echo "${!name}"
}
layout_row_of() {
  if [[ " $layout_row_date " == *" $1 "* ]]; then echo date
  elif [[ " $layout_row_chart " == *" $1 "* ]]; then echo chart
  else echo picture; fi
}
# The same on the screen.
control_on_screen() {
  local x y geometry w h cx cy
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  geometry=$(control_in_window "$1") || return 1
  IFS='x+' read -r w h cx cy <<<"$geometry"
  echo "${w}x${h}+$((x + cx))+$((y + cy))"
}

# A click at the middle of a control, by its name: press Uloz.
press() { click_control "$1" 1; }
click_control() {  # name, button
  local geometry w h x y
  geometry=$(control_in_window "$1") || fail "no place for $1: the window is gone"
  IFS='x+' read -r w h x y <<<"$geometry"
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click "$2"
}

# The window's picture.
shot() { import -silent -window "$window" "png:$1" 2>/dev/null; }

# Which row a picture of the window shows, from the marks of the layout
# table: places that only one row draws on. A place is empty when it has one
# colour.
blank() { [[ $(convert "$1" -crop "$2" +repage -format %k info: 2>/dev/null) == 1 ]]; }
row_shown() {
  local dates=0 charts=0 date_marks=0 chart_marks=0 mark
  for mark in $layout_marks_date; do
    date_marks=$((date_marks + 1))
    blank "$1" "$(scaled_mark "$mark")" || dates=$((dates + 1))
  done
  for mark in $layout_marks_chart; do
    chart_marks=$((chart_marks + 1))
    blank "$1" "$(scaled_mark "$mark")" || charts=$((charts + 1))
  done
  if ((dates == date_marks && charts == 0)); then echo date
  elif ((dates == 0 && charts == chart_marks)); then echo chart
  elif ((dates > 0 && charts > 0)); then echo "both ($dates of $date_marks date row and $charts of $chart_marks chart row places)"
  else echo "part of one ($dates of $date_marks date row and $charts of $chart_marks chart row places)"
  fi
}
# A mark at the window's scale, moved up with the rows (as control_in_window).
scaled_mark() {
  local w h x y s=${app_scale:-1} up=0 client_width client_height shown_height
  IFS='x+' read -r w h x y <<<"$1"
  if ((s != 1)) && [[ -n ${window:-} ]]; then
    read -r client_width client_height <<<"$layout_client"
    shown_height=$(xwininfo -id "$window" 2>/dev/null | awk '/Height:/ { print $NF }')
    up=$((client_height - shown_height / s))
  fi
  echo "$((w * s))x$((h * s))+$((x * s))+$(((y - up) * s))"
}
shows_row() { app_alive; shot "$work/row.png" && [[ $(row_shown "$work/row.png") == "$1" ]]; }
# wait_for_row date|chart
wait_for_row() { wait_for "the ${1} row" "${2:-30}" shows_row "$1"; }

# The visible windows of the process but its main window and its tooltips
# (a button's tooltip shows while the mouse rests on it): its boxes, dialogs
# and menus. Usage: other_windows [PID MAIN_WINDOW]
other_windows() {
  local w pid=${1:-$app_pid} main=${2:-$window}
  for w in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ $w == "$main" ]] && continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
    echo "$w"
  done
}
# A box, dialog or menu of the window: sets box.
find_box() { app_alive; box=$(other_windows | head -n1) && [[ -n $box ]]; }
wait_for_box() { box=""; wait_for "${1:-a box}" "${2:-20}" find_box; }
alone() { app_alive; [[ -z $(other_windows) ]]; }
wait_until_alone() { wait_for "${1:-the box to close}" "${2:-10}" alone; }

# Closes the window as the user does, through the window manager (Alt+F4
# under openbox: the close request a title bar's button sends), and checks
# that numchart ends with status 0.
close_window() {
  timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
  wait_for "numchart to end after its window was closed" 10 app_ended
  local status=0
  wait "$app_pid" || status=$?
  stop_process "$app_pid"
  [[ $status == 0 ]] || fail "numchart ended with status $status after its window was closed: $(cat "$app_log")"
}

# Ends the program started last.
stop_numchart() { [[ -z ${app_pid:-} ]] || stop_process "$app_pid"; app_pid=""; }

# A window's frame as "x y width height": its client area grown by the
# extents of the frame the window manager put around it; fails while the
# window is not framed yet.
frame_of() {
  local x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [[ -n $bottom && -n $height ]] || return 1
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The screen's free area as "x y width height" (the window manager's work area).
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }'; }

# What Ctrl+C copies in a window, once the clipboard has it.
copied_from() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  local deadline=$((SECONDS + 10)) text=""
  while [[ -z $text ]] && ((SECONDS < deadline)); do
    xdotool windowfocus "$1" 2>/dev/null || true
    # shellcheck disable=SC2086  # one key or several
    xdotool key ${2:-ctrl+c}
    sleep 0.1
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
  done
  printf '%s\n' "$text"
}

# The chart on screen against a picture numchart-render drew; the pixels
# that differ in $difference.
difference=""
chart_is() {  # name: the chart on screen is $work/NAME.png, pixel for pixel
  app_alive
  shot "$work/screen.png" || return 1
  convert "$work/screen.png" -crop "$(control_in_window Image)" +repage "$work/chart.png"
  difference=$(compare -metric AE "$work/chart.png" "$work/$1.png" null: 2>&1 || true)
  [[ $difference == 0 ]]
}
await_chart() {  # name, what was done, the chart it must not be (a negative control)
  local deadline=$((SECONDS + 30))
  until chart_is "$1"; do
    ((SECONDS < deadline)) || { cp "$work/chart.png" "$work/chart_$1.png"; fail "$2: the chart on screen is not $1's ($difference pixels differ, chart_$1.png)"; }
    sleep 0.2
  done
  # The negative control: the other chart differs from this one.
  chart_is "$3" && fail "$2: the chart on screen is $3's too; the comparison sees nothing"
  echo "$2: the chart of $1"
}
