#!/usr/bin/env bash
# Saves the chart from the real window under a window manager (openbox on
# Xvfb) with real keys. Ctrl+S opens the save dialog on the chart's own name;
# each typed name writes the format its extension names (read back with file
# and pdfinfo); an existing file is replaced only after "Áno" in numchart's
# own question, typed with and without its extension, and "Nie" returns to
# the dialog with the name kept. Ctrl+N goes back to the date row, where
# Ctrl+S, Ctrl+P and Ctrl+N do nothing. Last, numchart started in a folder it
# may not write shows its box and stays in date entry, the folder untouched
# (the box's text is checked by the window's own tests). A box where none
# belongs ends a wait at once, with its title.
# Usage: save_dialog_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xclip, x11-utils, file, poppler-utils and
# ImageMagick.
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xclip xprop xwininfo file pdfinfo import convert
chmod 755 "$work"  # the read-only folder's user comes in too
mkdir "$work/saves"
saves=$work/saves

echo "== Xvfb with openbox"
start_desktop 1600x1200

# Dialog windows only: the name field's completion list is a window too.
dialogs() { for w in $(other_windows); do xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"; done; }
# numchart's boxes carry its name, the save dialog another.
numchart_box() { app_alive; box=$(for w in $(dialogs); do [[ $(xdotool getwindowname "$w") == numchart ]] && echo "$w"; done | head -n1) && [[ -n $box ]]; }
save_dialog() { app_alive; dialog=$(for w in $(dialogs); do [[ $(xdotool getwindowname "$w") != numchart ]] && echo "$w"; done | head -n1) && [[ -n $dialog ]]; }
# For the waits that no box belongs in: one there fails at once.
no_box() {
  numchart_box || return 0
  import -silent -window root "png:$work/box.png" 2>/dev/null || true
  fail "numchart showed a box where none belongs (box.png)"
}
dialog_without_box() { no_box && save_dialog; }
box="" dialog=""

# The dialog's file name line, as Ctrl+C copies it once all of it is selected.
dialog_name() { copied_from "$dialog" "ctrl+a ctrl+c"; }
open_dialog() {
  focus_window
  xdotool key ctrl+s
  wait_for "the save dialog" 20 dialog_without_box
  focus_window "$dialog"
}
type_name() { xdotool key ctrl+a && xdotool type --delay 10 "$1" && xdotool key Return; }

start_numchart
type_over_fields 29 12 1975
wait_for_row chart 20

echo "== Ctrl+S: the dialog suggests the chart's own name"
open_dialog
suggested=$(dialog_name)
[[ $suggested == numchart-29-12-1975.jpg ]] || fail "the dialog suggests '$suggested', not numchart-29-12-1975.jpg"
xdotool key Escape
wait_until_alone "the dialog to close"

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
    no_box
    if [[ $kind == PDF ]]; then pdfinfo "$saves/$written" 2>/dev/null | grep -q '^Pages: *1$'
    else file -b "$saves/$written" 2>/dev/null | grep -qF "$kind"; fi
  }
  wait_for "$written as $kind from '$typed' ($(file -b "$saves/$written" 2>&1 || true))" 20 written_whole
  wait_until_alone "the dialog to close"
  expected_files+=("$written")
  echo "'$typed' -> $written: $kind"
done
listing=$(ls "$saves" | sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${expected_files[@]}" | sort | tr '\n' ' ')
[[ $listing == "$wanted" ]] || fail "the folder holds '$listing', not '$wanted'"

echo "== an existing file: Ano replaces it, Nie returns to the dialog with the name kept"
old_kept() { [[ $(cat "$saves/moje.jpg") == "old, not a picture" ]] || fail "moje.jpg was replaced without Ano"; }
question() { old_kept && numchart_box; }
# typed name | answer
for c in "moje|Nie" "moje|Ano" "moje.jpg|Nie" "moje.jpg|Ano"; do
  IFS='|' read -r typed answer <<<"$c"
  echo "old, not a picture" >"$saves/moje.jpg"
  open_dialog
  type_name "$saves/$typed"
  # Its text is checked by the window's own tests: Qt copies a box's text on Windows only.
  wait_for "the question whether to replace moje.jpg, typed as '$typed'" 20 question
  focus_window "$box"
  if [[ $answer == Ano ]]; then
    xdotool key Tab Return  # from "Nie", the default, to "Áno"
    replaced() { app_alive; file -b "$saves/moje.jpg" | grep -q 'JPEG image data'; }
    wait_for "moje.jpg replaced after Ano" 20 replaced
    wait_until_alone "the dialog to close"
  else
    xdotool key Return  # "Nie"
    dialog_again() { old_kept && ! numchart_box && save_dialog; }
    wait_for "the dialog again after Nie" 20 dialog_again
    focus_window "$dialog"
    kept=$(dialog_name)
    [[ $kept == "$typed" ]] || fail "after Nie the dialog holds '$kept', not '$typed'"
    xdotool key Escape
    wait_until_alone "the dialog to close"
    old_kept
  fi
  [[ ! -e $saves/moje.jpg.jpg && ! -e $saves/moje ]] || fail "a second name was written: $(ls "$saves")"
  echo "'$typed', $answer: as asked"
done

echo "== Ctrl+N, and the date row keeps its keys"
focus_window
xdotool key ctrl+n
wait_for_row date 10
# Had any of these opened a dialog or a box, the date typed next would go
# there and no chart would follow.
xdotool key ctrl+s ctrl+p ctrl+n
type_over_fields 1 1 1980
wait_for "the chart row after the date typed past Ctrl+S, Ctrl+P and Ctrl+N" 20 shows_row chart
alone || fail "a window opened in date entry: $(other_windows)"
stop_numchart

echo "== a working folder that cannot be written"
mkdir "$work/readonly"
as_user=()
if [[ $(id -u) == 0 ]]; then
  # root writes anywhere: the user who may not write there starts numchart.
  mkdir "$work/nobody-home" && chown nobody "$work/nobody-home"
  # The build may lie in a folder only its owner enters (a clone under
  # mktemp -d or root's home): that user runs a copy in reach.
  install -m 755 "$numchart" "$work/nobody-home/numchart"
  numchart=$work/nobody-home/numchart
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work/nobody-home")
fi
chmod 555 "$work/readonly"
start_numchart --in "$work/readonly" --log readonly -- "${as_user[@]}"
type_over_fields 29 12 1975
wait_for "the error box" 20 numchart_box
import -silent -window root "png:$work/readonly_box.png" 2>/dev/null || true
focus_window "$box"
xdotool key Return
wait_until_alone "the box to close"
wait_for_row date 10
[[ -z $(ls -A "$work/readonly") ]] || fail "files in the read-only folder: $(ls -A "$work/readonly")"
stop_numchart
echo "PASS: suggested name, formats by typed extension, the replace question with Ano and Nie, the three shortcuts, the read-only folder named"
