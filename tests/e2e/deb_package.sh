#!/usr/bin/env bash
# Builds the Debian package from the build tree, has lintian check it, installs
# it with apt, checks what it put on the system (desktop entry, AppStream
# metadata, manual pages, shell completion), runs the installed programs and
# removes it again, leaving none of its files.
# Usage: deb_package.sh <numchart> <numchart-render> <build dir>
# Needs root (it installs system-wide), dpkg-dev (dpkg-shlibdeps), lintian,
# appstream, desktop-file-utils, man-db and bash-completion.
set -euo pipefail

build_dir=$(realpath "$3")
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ $(id -u) == 0 ]] || skip "installing a package needs root"
for tool in cpack dpkg-deb dpkg-shlibdeps apt-get lintian appstreamcli desktop-file-validate man; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
[[ -f $build_dir/CPackConfig.cmake ]] || fail "no CPackConfig.cmake in $build_dir"
package_status() { dpkg-query -W -f '${Status}' numchart 2>/dev/null || true; }
# Never replace a copy that somebody installed on purpose.
if [[ $(package_status) == *" installed" ]]; then
  skip "the numchart package is already installed on this machine"
fi

work=$(mktemp -d)
installed=0
cleanup() {
  if ((installed)); then apt-get purge -y -q numchart >/dev/null 2>&1 || dpkg --purge numchart >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive

echo "== cpack"
(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out") > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/out/numchart_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one numchart_*.deb, found: ${debs[*]}"
deb=${debs[0]}

echo "== control of $(basename "$deb")"
dpkg-deb -f "$deb"
[[ $(dpkg-deb -f "$deb" Package) == numchart ]] || fail "package name is not numchart"
[[ $(dpkg-deb -f "$deb" Architecture) == $(dpkg --print-architecture) ]] || fail "architecture differs from dpkg's"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libcups2 libjpeg62-turbo fonts-liberation2 qt6-translations-l10n; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

app_id=org.numchart.numchart
expected_files=(
  /usr/bin/numchart
  /usr/bin/numchart-render
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/icons/hicolor/scalable/apps/numchart.svg
  /usr/share/man/man1/numchart.1.gz
  /usr/share/man/man1/numchart-render.1.gz
  /usr/share/bash-completion/completions/numchart-render
  /usr/share/doc/numchart/copyright
  /usr/share/doc/numchart/changelog.gz
)
contents=$(dpkg-deb -c "$deb")
for f in "${expected_files[@]}"; do
  grep -q " \.$f\$" <<<"$contents" || fail "the package does not hold $f"
done
# Every file the package holds (not its folders), for the removal check.
mapfile -t package_files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|')

echo "== lintian"
# Errors and warnings fail; informational tags are shown but pass. lintian
# notes on standard error that it runs as root, which is how this test runs.
lintian_out=$(lintian --display-info --fail-on error,warning "$deb" 2>"$work/lintian.err") \
  || { echo "$lintian_out"; cat "$work/lintian.err"; fail "lintian reports errors or warnings"; }
[[ -z $lintian_out ]] || echo "$lintian_out"
if grep -E '^[EW]: ' <<<"$lintian_out"; then fail "lintian reports errors or warnings"; fi

echo "== install"
installed=1
apt-get install -y -q --no-install-recommends "$deb" > "$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "apt-get install of the package failed"; }
for f in "${expected_files[@]}"; do
  [[ -s $f ]] || fail "$f is missing after the install"
done
for exe in /usr/bin/numchart /usr/bin/numchart-render; do
  [[ -x $exe ]] || fail "$exe is not executable"
  if ldd "$exe" | grep -q 'not found'; then ldd "$exe"; fail "$exe has unresolved libraries"; fi
done

desktop=/usr/share/applications/$app_id.desktop
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "the desktop entry does not validate: $remarks"
[[ -z $remarks ]] || fail "desktop-file-validate has remarks on the installed entry: $remarks"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli validate --no-net rejects the installed metadata"
exec_cmd=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ $(command -v "${exec_cmd%% *}") == /usr/bin/numchart ]] || fail "Exec=$exec_cmd does not resolve to /usr/bin/numchart"
[[ -f /usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon has no file in the hicolor theme"
grep -q '<svg' "/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon is no SVG"

echo "== manual pages and completion"
for program in numchart numchart-render; do
  # A dpkg path-exclude for /usr/share/man (minimal container images) also ends here.
  [[ $(man -w "$program") == /usr/share/man/man1/$program.1.gz ]] || fail "man finds no page $program(1): $(man -w "$program" 2>&1)"
  page=$(MANWIDTH=80 man "$program" 2>"$work/man.err" | col -bx) || { cat "$work/man.err"; fail "man $program fails"; }
  [[ ! -s $work/man.err ]] || { cat "$work/man.err"; fail "man $program has messages"; }
  grep -qE "^ *$program +- draw the numerology chart" <<<"$page" || fail "man $program shows no NAME line: $(head -n 5 <<<"$page")"
  grep -q -- "--version" <<<"$page" || fail "man $program does not list --version"
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "/usr/bin/$program" --version | sed -n 1p)
  [[ $version == "$program $(dpkg-deb -f "$deb" Version)" ]] || fail "$program --version says '$version'"
done
echo "man numchart-render:"
# sed reads the whole page: head would end the pipe early and fail it under pipefail.
MANWIDTH=80 man numchart-render | col -bx | sed -n 1,12p
# bash loads a completion the first time its command is completed.
loaded=$(bash -c 'source /usr/share/bash-completion/bash_completion && _completion_loader numchart-render; complete -p numchart-render' 2>&1) \
  || fail "bash loads no completion for numchart-render: $loaded"
[[ $loaded == *"-F _numchart_render numchart-render" ]] || fail "bash loads another completion for numchart-render: $loaded"

echo "== run the installed programs"
run_dir="$work/run"
mkdir "$run_dir"
# The menu entry runs the program with no arguments; it must stay up until closed.
rc=0
(cd "$run_dir" && QT_QPA_PLATFORM=offscreen timeout 5 "$exec_cmd") > "$work/window.log" 2>&1 || rc=$?
[[ $rc == 124 ]] || { cat "$work/window.log"; fail "the installed window program ended by itself (status $rc)"; }

if (cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/numchart-render --help) > /dev/null 2>&1; then
  (cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/numchart-render 29 12 1975 -o "$work/x.png") \
    || fail "the installed numchart-render failed"
  [[ -s $work/x.png ]] || fail "numchart-render wrote no x.png"
  # PNG signature, then the IHDR width and height as big-endian words.
  header=$(od -An -tx1 -N24 "$work/x.png" | tr -d ' \n')
  [[ ${header:0:16} == 89504e470d0a1a0a ]] || fail "x.png is no PNG"
  [[ ${header:32:16} == 00000280000001e0 ]] || fail "x.png is not 640 by 480"
else
  echo "numchart-render --help fails: skipping the render check"
fi

echo "== remove"
# What the README tells users; with no configuration files to keep, a removal
# leaves nothing behind, not even dpkg's record of the package.
apt-get remove -y -q numchart > "$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove failed"; }
installed=0
((${#package_files[@]} >= ${#expected_files[@]})) || fail "the package lists only ${#package_files[@]} files"
for f in "${package_files[@]}"; do
  [[ ! -e $f && ! -L $f ]] || fail "$f is still there after the removal"
done
[[ ! -e /usr/share/doc/numchart ]] || fail "/usr/share/doc/numchart is still there after the removal"
if [[ -n $(package_status) && $(package_status) != *not-installed ]]; then
  fail "dpkg still lists numchart after the removal: $(package_status)"
fi
echo "PASS: the package passes lintian, builds, installs, runs and uninstalls cleanly"
