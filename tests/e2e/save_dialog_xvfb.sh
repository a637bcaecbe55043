#!/usr/bin/env bash
# Saves the chart from the real window under a window manager (openbox on
# Xvfb) with real keys. Ctrl+S opens the save dialog on the chart's own name;
# each typed name writes the format its extension names (read back with file
# and pdfinfo); an existing file is replaced only after "Ano" in numchart's
# own question, typed with and without its extension, and "Nie" returns to
# the dialog with the name kept. Ctrl+N goes back to the date row, where
# Ctrl+S, Ctrl+P and Ctrl+N do nothing. Last, numchart started in a folder it
# may not write shows its box and stays in date entry, the folder untouched
# (the box's text is checked by the window's own tests).
# Usage: save_dialog_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xclip, x11-utils, file, poppler-utils and
# ImageMagick.
set -euo pipefail

numchart=$(realpath "$1")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb openbox xdotool xclip xprop xwininfo file pdfinfo import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
chmod 755 "$work"  # the read-only folder's user comes in too
keep_work=${NUMCHART_E2E_KEEP:-0}
xvfb_pid="" wm_pid="" app_pid=""
mkdir "$work/run" "$work/saves"
saves=$work/saves

# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
trap stop_desktop EXIT

echo "== Xvfb with openbox"
start_desktop 1600x1200

app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/numchart.log")"; }
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
# numchart's other windows: its boxes carry its name, the save dialog another.
others() { other_windows "$app_pid" "$window"; }
# Dialog windows only: the name field's completion list is a window too.
dialogs() { for w in $(others); do xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"; done; }
find_box() { app_alive; box=$(for w in $(dialogs); do [[ $(xdotool getwindowname "$w") == numchart ]] && echo "$w"; done | head -n1) && [[ -n $box ]]; }
find_dialog() { app_alive; dialog=$(for w in $(dialogs); do [[ $(xdotool getwindowname "$w") != numchart ]] && echo "$w"; done | head -n1) && [[ -n $dialog ]]; }
alone() { app_alive; [[ -z $(others) ]]; }
shows_row() { app_alive; import -silent -window "$window" "png:$work/row.png" 2>/dev/null && [[ $(row_shown "$work/row.png") == "$1" ]]; }
box="" dialog=""

start_numchart() {  # folder, then any command that runs it (as another user)
  local folder=$1
  shift
  (cd "$folder" && exec "$@" env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb "$numchart") \
    >"$work/numchart.log" 2>&1 &
  app_pid=$!
  window=""
  wait_for "the numchart window" 30 find_window
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}
type_date() {
  xdotool mousemove --window "$window" 252 512 click 1  # the day field
  for text in "$@"; do
    xdotool key End BackSpace BackSpace BackSpace BackSpace && xdotool type --delay 20 "$text" && xdotool key Return
  done
}
# The dialog's file name line, as Ctrl+C copies it once all of it is selected.
dialog_name() { copied_from "$dialog" "ctrl+a ctrl+c"; }
open_dialog() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key ctrl+s
  wait_for "the save dialog" 20 find_dialog
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
}
type_name() { xdotool key ctrl+a && xdotool type --delay 10 "$1" && xdotool key Return; }

start_numchart "$work/run"
type_date 29 12 1975
wait_for "the chart row" 20 shows_row chart

echo "== Ctrl+S: the dialog suggests the chart's own name"
open_dialog
suggested=$(dialog_name)
[[ $suggested == numchart-29-12-1975.jpg ]] || fail "the dialog suggests '$suggested', not numchart-29-12-1975.jpg"
xdotool key Escape
wait_for "the dialog to close" 10 alone

echo "== typed names and the formats they name"
# typed name | file written | what file(1) says of it ("PDF": pdfinfo reads one page)
cases=(
  "graf.pdf|graf.pdf|PDF"
  "foto.jpeg|foto.jpeg|JPEG image data"
  "VELKE.JPG|VELKE.JPG|JPEG image data"
  "obraz.png|obraz.png|PNG image data, 640 x 480"
  "kresba.svg|kresba.svg|SVG Scalable Vector Graphics image"
  "x.gif|x.gif.jpg|JPEG image data"
  "bez|bez.jpg|JPEG image data"
)
expected_files=()
for c in "${cases[@]}"; do
  IFS='|' read -r typed written kind <<<"$c"
  open_dialog
  type_name "$saves/$typed"
  written_whole() {
    app_alive
    if [[ $kind == PDF ]]; then pdfinfo "$saves/$written" 2>/dev/null | grep -q '^Pages: *1$'
    else file -b "$saves/$written" 2>/dev/null | grep -qF "$kind"; fi
  }
  wait_for "$written as $kind from '$typed' ($(file -b "$saves/$written" 2>&1 || true))" 20 written_whole
  wait_for "the dialog to close" 10 alone
  expected_files+=("$written")
  echo "'$typed' -> $written: $kind"
done
listing=$(ls "$saves" | sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${expected_files[@]}" | sort | tr '\n' ' ')
[[ $listing == "$wanted" ]] || fail "the folder holds '$listing', not '$wanted'"

echo "== an existing file: Ano replaces it, Nie returns to the dialog with the name kept"
# typed name | answer
for c in "moje|Nie" "moje|Ano" "moje.jpg|Nie" "moje.jpg|Ano"; do
  IFS='|' read -r typed answer <<<"$c"
  echo "old, not a picture" >"$saves/moje.jpg"
  open_dialog
  type_name "$saves/$typed"
  # Its text is checked by the window's own tests: Qt copies a box's text on Windows only.
  wait_for "the question whether to replace moje.jpg, typed as '$typed'" 20 find_box
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  if [[ $answer == Ano ]]; then
    xdotool key Tab Return  # from "Nie", the default, to "Ano"
    replaced() { app_alive; file -b "$saves/moje.jpg" | grep -q 'JPEG image data'; }
    wait_for "moje.jpg replaced after Ano" 20 replaced
    wait_for "the dialog to close" 10 alone
  else
    xdotool key Return  # "Nie"
    box_gone() { app_alive; ! find_box && find_dialog; }
    wait_for "the dialog again after Nie" 20 box_gone
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    kept=$(dialog_name)
    [[ $kept == "$typed" ]] || fail "after Nie the dialog holds '$kept', not '$typed'"
    xdotool key Escape
    wait_for "the dialog to close" 10 alone
    [[ $(cat "$saves/moje.jpg") == "old, not a picture" ]] || fail "Nie replaced moje.jpg"
  fi
  [[ ! -e $saves/moje.jpg.jpg && ! -e $saves/moje ]] || fail "a second name was written: $(ls "$saves")"
  echo "'$typed', $answer: as asked"
done

echo "== Ctrl+N, and the date row keeps its keys"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+n
wait_for "the date row after Ctrl+N" 10 shows_row date
# Had any of these opened a dialog or a box, the date typed next would go
# there and no chart would follow.
xdotool key ctrl+s ctrl+p ctrl+n
type_date 1 1 1980
wait_for "the chart row after the date typed past Ctrl+S, Ctrl+P and Ctrl+N" 20 shows_row chart
alone || fail "a window opened in date entry: $(others)"
stop_app

echo "== a working folder that cannot be written"
mkdir "$work/readonly"
as_user=()
if [[ $(id -u) == 0 ]]; then
  # root writes anywhere: the user who may not write there starts numchart.
  mkdir "$work/nobody-home" && chown nobody "$work/nobody-home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work/nobody-home")
fi
chmod 555 "$work/readonly"
start_numchart "$work/readonly" "${as_user[@]}"
type_date 29 12 1975
wait_for "the error box" 20 find_box
import -silent -window root "png:$work/readonly_box.png" 2>/dev/null || true
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
wait_for "the box to close" 10 alone
wait_for "the date row after the box" 10 shows_row date
[[ -z $(ls -A "$work/readonly") ]] || fail "files in the read-only folder: $(ls -A "$work/readonly")"
stop_app
echo "PASS: suggested name, formats by typed extension, the replace question with Ano and Nie, the three shortcuts, the read-only folder named"
