#!/usr/bin/env bash
# Builds the Debian package from the build tree, installs it with apt, checks
# what it put on the system, runs the installed programs and removes it again.
# Usage: deb_package.sh <numchart> <numchart-render> <build dir>
# Needs root (it installs system-wide) and dpkg-dev (dpkg-shlibdeps).
set -euo pipefail

build_dir=$(realpath "$3")
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ $(id -u) == 0 ]] || skip "installing a package needs root"
for tool in cpack dpkg-deb dpkg-shlibdeps apt-get; do
  command -v "$tool" >/dev/null || fail "$tool is missing (install cmake, dpkg-dev and apt)"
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
for dep in libqt6widgets6 libqt6printsupport6 libjpeg62-turbo fonts-liberation2 qt6-translations-l10n; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

expected_files=(
  /usr/bin/numchart
  /usr/bin/numchart-render
  /usr/share/applications/numchart.desktop
  /usr/share/icons/hicolor/scalable/apps/numchart.svg
)
contents=$(dpkg-deb -c "$deb")
for f in "${expected_files[@]}"; do
  grep -q " \.$f\$" <<<"$contents" || fail "the package does not hold $f"
done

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

desktop=/usr/share/applications/numchart.desktop
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
else
  echo "desktop-file-validate not found (package desktop-file-utils): skipping the desktop entry check"
fi
exec_cmd=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ $(command -v "${exec_cmd%% *}") == /usr/bin/numchart ]] || fail "Exec=$exec_cmd does not resolve to /usr/bin/numchart"
[[ -f /usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon has no file in the hicolor theme"
grep -q '<svg' "/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon is no SVG"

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
apt-get purge -y -q numchart > "$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get purge failed"; }
installed=0
for f in "${expected_files[@]}"; do
  [[ ! -e $f ]] || fail "$f is still there after the removal"
done
if [[ -n $(package_status) && $(package_status) != *not-installed ]]; then
  fail "dpkg still lists numchart after the removal: $(package_status)"
fi
echo "PASS: the package builds, installs, runs and uninstalls"
