#!/usr/bin/env bash
# Prints the chart from the real window to a real CUPS queue: a private cupsd
# with the cups-pdf printer as the default. Checks the PDF that comes out: one
# portrait page of the printer's paper with the chart stretched over
# (150, 150) to (page width - 150, page height / 2 - 150) in the printer's
# device pixels and nothing else, drawn as text and vectors; Ctrl+P prints
# again; each job is titled with the chart's date.
# Then, with a printer but no default, "Tlac" opens the print dialog: Escape
# prints nothing, Enter prints on the printer chosen. With no printer left,
# "Tlac" shows the error box (its text is the window tests' business) and
# queues nothing.
# Usage: print_cups.sh <numchart> <numchart-render> <build dir>
# Needs root, cups, printer-driver-cups-pdf, poppler-utils, Xvfb, xdotool and
# ImageMagick (scripts/test.sh installs them); exits 77 (skipped) without them.
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
[[ $(id -u) == 0 ]] || skip "the cups-pdf backend and a private cupsd need root"
needs cupsd lpadmin lpstat lpoptions pdfinfo pdftoppm pdftotext pdfimages Xvfb xdotool xwininfo import convert identify
[[ -x /usr/lib/cups/backend/cups-pdf ]] || skip "the cups-pdf printer is missing (printer-driver-cups-pdf)"
chmod 755 "$work"  # cupsd's filters run as lp and read the spool below it
later_jobs=()
# The printed files, by the numbers of their jobs.
remove_printed() {
  [[ -n ${pdf:-} ]] && rm -f "$pdf"
  local j
  for j in "${later_jobs[@]}"; do rm -f "$outdir"/*-job_"$j".pdf; done
}
exit_hooks+=(remove_printed)

echo "== private cupsd"
cups=$work/cups
mkdir -p "$cups"/{etc/ppd,spool/tmp,state,cache,log}
cat >"$cups/etc/cupsd.conf" <<CONF
LogLevel info
Listen $cups/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/spool/tmp
StateDir $cups/state
CacheDir $cups/cache
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
Sandboxing Relaxed
CONF
cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
track "$cupsd_pid"
export CUPS_SERVER=$cups/cups.sock
cupsd_ready() { kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd died: $(cat "$cups/log/cupsd.out")"; lpstat -r >/dev/null 2>&1; }
wait_for "cupsd" 20 cupsd_ready

# awk reads to the end: leaving early would kill lpinfo with SIGPIPE on a long
# list of drivers, and pipefail would end this script without a word.
ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt/ && !found { print $1; found = 1 }' || true)
[[ -n $ppd ]] || ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p PDF -E -v cups-pdf:/ -m "$ppd" 2>/dev/null || fail "lpadmin could not add the PDF printer"
lpadmin -d PDF
lpstat -d | grep -q 'destination: PDF' || fail "PDF is not the default printer"
ppd_file=$cups/etc/ppd/PDF.ppd
ppd_default() { sed -n "s/^\*Default$1: *\([^ ]*\).*/\1/p" "$ppd_file" | head -n1; }
dpi=$(ppd_default Resolution)
dpi=${dpi%dpi}
[[ -n $dpi ]] || dpi=300
# cups-pdf writes into the PDF folder of the job's user.
outdir="$(getent passwd root | cut -d: -f6)/PDF"
echo "printer PDF ($ppd) at $dpi dpi, output in $outdir"

echo "== Xvfb and the window"
start_xvfb 1024x768
mkdir "$work/home"
start_numchart --env HOME="$work/home"

echo "== type 29 12 1975 over the fields and Enter"
type_over_fields 29 12 1975
wait_for_row chart
alone || fail "a box stands over the chart"

echo "== Tlac"
completed_jobs() { lpstat -W completed -o PDF 2>/dev/null | wc -l; }
before=$(completed_jobs)
press Tlac
job_done() { app_alive; [[ $(completed_jobs) -gt $before ]] && [[ -z $(lpstat -o 2>/dev/null) ]]; }
wait_for "the print job to complete" 120 job_done
alone || fail "printing showed a window of its own"
job=$(lpstat -W completed -o PDF | awk 'END { sub(/^PDF-/, "", $1); print $1 }')
pdf=$(ls "$outdir"/*-job_"$job".pdf 2>/dev/null | head -n1 || true)
pdf_ready() { pdf=$(ls "$outdir"/*-job_"$job".pdf 2>/dev/null | head -n1) && [[ -s $pdf ]] && pdfinfo "$pdf" >/dev/null 2>&1; }
wait_for "the PDF of job $job" 30 pdf_ready
cp "$pdf" "$work/printed.pdf"
echo "job $job: $pdf"

echo "== check the page"
pdfinfo "$work/printed.pdf" >"$work/pdfinfo.txt"
pages=$(awk '/^Pages:/ { print $2 }' "$work/pdfinfo.txt")
[[ $pages == 1 ]] || fail "$pages pages, not one"
read -r wpt hpt < <(awk '/^Page size:/ { print $3, $5 }' "$work/pdfinfo.txt")
rot=$(awk '/^Page rot:/ { print $3 }' "$work/pdfinfo.txt")
awk -v w="$wpt" -v h="$hpt" -v r="${rot:-0}" 'BEGIN { exit !(h > w && r % 180 == 0) }' ||
  fail "the page is not portrait: $wpt x $hpt pt, rotated $rot"
# The paper the printer takes by default, in points, from its PPD.
read -r paper_w paper_h < <(awk -v size="$(ppd_default PageSize)" \
  '$1 == "*PaperDimension" && index($2, size "/") == 1 { gsub(/"/, ""); n = split($0, f, ":"); print f[n] }' "$ppd_file")
awk -v w="$wpt" -v h="$hpt" -v pw="$paper_w" -v ph="$paper_h" 'BEGIN { exit !((w - pw) ^ 2 < 4 && (h - ph) ^ 2 < 4) }' ||
  fail "the page is $wpt x $hpt pt, not the printer's paper of $paper_w x $paper_h pt"
pdftoppm -r "$dpi" -gray -png -singlefile "$work/printed.pdf" "$work/page"
read -r pw ph < <(identify -format '%w %h\n' "$work/page.png")
# The printable area on the page, from the printer's PPD (in points).
read -r llx lly urx ury < <(awk -v size="$(ppd_default PageSize)" \
  '$1 == "*ImageableArea" && index($2, size "/") == 1 { gsub(/"/, ""); n = split($0, f, ":"); print f[n] }' "$ppd_file")
resolutions=$(sed -n 's/^\*Resolution \([0-9]*\)dpi.*/\1/p' "$ppd_file" | tr '\n' ' ')

# The chart's own drawing on its white background, from numchart-render.
(cd "$work" && "$render" 29 12 1975 -o "$work/chart.png") || fail "numchart-render failed"
IFS='x+' read -r cw ch cx cy < <(convert "$work/chart.png" -fuzz 25% -format '%@\n' info:)
IFS='x+' read -r bw bh bx by < <(convert "$work/page.png" -fuzz 25% -format '%@\n' info:)
bx1=$((bx + bw - 1)) by1=$((by + bh - 1))
echo "page $pw x $ph px at $dpi dpi; ink from ($bx, $by) to ($bx1, $by1)"

# Where the ink must be when the chart fills (150, 150)-(W - 150, H / 2 - 150)
# of a printable area of W by H device pixels. The device resolution is one
# the printer offers; the printable area is the printer's (Qt's default
# margins of 10 pt are tried too, so that falling back to them is caught):
# the best fit must be within two pixels on every edge.
read -r err res margins rx0 ry0 rx1 ry1 < <(awk -v d="$dpi" -v wpt="$wpt" -v hpt="$hpt" -v list="$resolutions" \
  -v llx="${llx:-0}" -v lly="${lly:-0}" -v urx="${urx:-$wpt}" -v ury="${ury:-$hpt}" \
  -v cx="$cx" -v cy="$cy" -v cw="$cw" -v ch="$ch" -v bx="$bx" -v by="$by" -v bx1="$bx1" -v by1="$by1" '
  function abs(v) { return v < 0 ? -v : v }
  BEGIN {
    best = 1e9; n = split(list, rs, " ")
    for (i = 1; i <= n; i++) for (k = 0; k < 2; k++) {
      r = rs[i]
      if (k == 0) { ml = llx; mt = hpt - ury; aw = urx - llx; ah = ury - lly; name = "printer" }
      else { ml = 10; mt = 10; aw = wpt - 20; ah = hpt - 20; name = "10pt" }
      W = int(aw / 72 * r + 0.5); H = int(ah / 72 * r + 0.5)
      x0 = 150; y0 = 150; x1 = W - 150; y1 = int(H / 2) - 150
      sx = (x1 - x0) / 640; sy = (y1 - y0) / 480; f = d / r
      ex0 = ml / 72 * d + (x0 + cx * sx) * f; ex1 = ml / 72 * d + (x0 + (cx + cw) * sx) * f - 1
      ey0 = mt / 72 * d + (y0 + cy * sy) * f; ey1 = mt / 72 * d + (y0 + (cy + ch) * sy) * f - 1
      e = abs(bx - ex0); if (abs(bx1 - ex1) > e) e = abs(bx1 - ex1)
      if (abs(by - ey0) > e) e = abs(by - ey0); if (abs(by1 - ey1) > e) e = abs(by1 - ey1)
      if (e < best) {
        best = e
        out = sprintf("%.1f %d %s %d %d %d %d", e, r, name, ml / 72 * d + x0 * f, mt / 72 * d + y0 * f,
                      ml / 72 * d + x1 * f, mt / 72 * d + y1 * f)
      }
    }
    print out
  }')
echo "best fit: $res dpi device pixels, $margins printable area, off by $err px; rectangle on the page ($rx0, $ry0)-($rx1, $ry1)"
awk -v e="$err" 'BEGIN { exit !(e <= 2) }' || fail "the ink on the page is not the chart filling the rectangle"
[[ $margins == printer ]] || fail "the chart is placed inside Qt's default margins, not the printer's printable area"
[[ $res == "$dpi" ]] || fail "printed in device pixels of $res dpi, not the printer's own $dpi dpi"
# Inside the rectangle the page is the chart scaled: compare with it, both
# blurred by a pixel so that the measure sees the chart and not how the
# vector glyphs differ from the hinted ones (the right chart measures about
# 0.035, another date on the same background 0.06).
convert "$work/page.png" -crop "$((rx1 - rx0))x$((ry1 - ry0))+$rx0+$ry0" +repage -resize '640x480!' \
  -colorspace Gray -blur 0x1 "$work/back.png"
convert "$work/chart.png" -colorspace Gray -blur 0x1 "$work/chart_gray.png"
diff=$( (compare -metric RMSE "$work/back.png" "$work/chart_gray.png" null: 2>&1 || true) | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
awk -v d="$diff" 'BEGIN { exit !(d + 0 < 0.05) }' || fail "the printed chart is not the chart (RMSE $diff)"
echo "one portrait page, chart in place (RMSE $diff after a 1-pixel blur)"

# Vectors, not a picture: every label and drawn text is text on the page,
# and the page holds no image.
(cd "$work" && "$render" 29 12 1975 --draws "$work/draws.tsv") || fail "numchart-render --draws failed"
pdftotext "$work/printed.pdf" "$work/printed.txt"
missing=""
while IFS=$'\t' read -r x y _ text; do
  [[ "$x $y" != "405 1" ]] || continue  # the time of day: printed at another moment
  text=$(sed 's/^ *//; s/ *$//' <<<"$text")
  [[ -z $text ]] || grep -qF -- "$text" "$work/printed.txt" || missing+=" '$text'"
done < <(cat "$work/draws.tsv"; for label in "Zadany datum:" "Osobnostne cislo:" "Devatrocne zivotne cykly" "1. mriezka" \
  "Uroven" "medzi" "energicka" "Uskalia:"; do printf 'x\tx\tx\t%s\n' "$label"; done)
[[ -z $missing ]] || fail "pdftotext does not find on the printed page:$missing"
images=$(pdfimages -list "$work/printed.pdf" | tail -n +3)
[[ -z $images ]] || fail "the printed page holds pictures: $images"
echo "every text is text on the page, and the page holds no picture"

# The job's title, as cups-pdf names its file after it ("numchart 29.12.1975"
# with its blank made "_").
titled() { compgen -G "$outdir/numchart_29.12.1975*-job_$1.pdf" >/dev/null; }
titled "$job" || fail "job $job is not titled 'numchart 29.12.1975': $(basename "$pdf")"
# The newest completed job on a printer.
last_job() { lpstat -W completed -o "$1" | sed -n "s/^$1-\([0-9]*\) .*/\1/p" | sort -n | tail -n1; }

echo "== Ctrl+P: one more job on the default printer, no dialog"
all_completed() { lpstat -W completed -o 2>/dev/null | wc -l; }
before=$(all_completed)
focus_window
xdotool key ctrl+p
job_done() { app_alive; [[ $(all_completed) -gt $before ]] && [[ -z $(lpstat -o 2>/dev/null) ]]; }
wait_for "the job of Ctrl+P to complete" 120 job_done
alone || fail "Ctrl+P showed a window of its own"
job=$(last_job PDF)
later_jobs+=("$job")
wait_for "the PDF of job $job, titled 'numchart 29.12.1975'" 30 titled "$job"
echo "job $job, titled"

echo "== a printer, but none the default: the print dialog"
lpadmin -p Kancelaria -E -v cups-pdf:/ -m "$ppd" 2>/dev/null || fail "lpadmin could not add the second printer"
lpadmin -x PDF
lpstat -d 2>&1 | grep -q 'destination:' && fail "a default printer is left: $(lpstat -d)"
before=$(all_completed)
press Tlac
wait_for_box "the print dialog"
[[ $(xdotool getwindowname "$box") == Tlač ]] || fail "'$(xdotool getwindowname "$box")' opened, not the print dialog"
focus_window "$box"
xdotool key Escape
wait_until_alone "the print dialog to close"
[[ -z $(lpstat -o 2>/dev/null) && $(all_completed) == "$before" ]] || fail "a job was queued after Escape: $(lpstat -o)"
press Tlac
wait_for_box "the print dialog"
focus_window "$box"
xdotool key Return
wait_for "the job on the chosen printer to complete" 120 job_done
wait_until_alone "the print dialog to close"
job=$(last_job Kancelaria)
[[ -n $job ]] || fail "no job completed on Kancelaria"
later_jobs+=("$job")
wait_for "the PDF of job $job on Kancelaria, titled 'numchart 29.12.1975'" 30 titled "$job"
echo "Escape printed nothing; Enter printed job $job on Kancelaria"

echo "== no printer: the error box, nothing queued"
lpadmin -x Kancelaria
lpstat -p 2>&1 | grep -q 'Kancelaria' && fail "the printer is still there"
before=$(all_completed)
press Tlac
wait_for_box "the error box"
[[ $(xdotool getwindowname "$box") == numchart ]] || fail "'$(xdotool getwindowname "$box")' opened, not the error box"
[[ -z $(lpstat -o 2>/dev/null) ]] || fail "a job was queued without a printer: $(lpstat -o)"
[[ $(all_completed) == "$before" ]] || fail "a further job completed"
echo "error box: window $box '$(xdotool getwindowname "$box" 2>/dev/null || true)'"
import -silent -window root "$work/error_box.png" 2>/dev/null || true
focus_window "$box"
xdotool key Return
wait_until_alone "the error box to close"
echo "PASS: printed one page to the CUPS PDF printer, again with Ctrl+P, titled; without a default the print dialog chose; without a printer the error box shows and nothing is queued"
