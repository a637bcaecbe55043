#!/usr/bin/env bash
# Installs whatever numchart needs to build and test that is missing (Debian 12).
# Usage: scripts/setup.sh [web]   (web: only what the WebAssembly module needs)
set -euo pipefail

# The WebAssembly module: Debian's Emscripten, Node.js to test it, the JSON
# header, and what cuts the SVG's face (and the page's) from Liberation Mono
# Bold at build time.
web_packages=(cmake ninja-build emscripten nodejs nlohmann-json3-dev python3 python3-fonttools python3-brotli fonts-liberation2
  librsvg2-bin imagemagick)  # the page's home-screen icons
packages=(
  build-essential pkg-config git
  qt6-base-dev libjpeg62-turbo-dev libcups2-dev fontconfig qt6-translations-l10n
  qt6-svg-dev  # the benchmark alone: it sets the SVG writer against Qt's
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils libx11-dev poppler-utils
  openbox  # the window manager that the save dialog's and the placement tests run under
  dpkg-dev desktop-file-utils file help2man appstream lintian bash-completion man-db
  clang libclang-rt-14-dev
  "${web_packages[@]}"  # cmake, ninja, the JSON header, python3, the font and its tools, rsvg-convert, ImageMagick
  chromium firefox-esr webkit2gtk-driver  # the page's tests: three browser engines
)
if [[ "${1:-}" == web ]]; then packages=("${web_packages[@]}"); fi
# npm too (the page's tests and its server install their packages with it),
# unless the Node.js already here brings its own (its package then conflicts
# with Debian's npm).
command -v npm >/dev/null || packages+=(npm)
if [[ "${NUMCHART_SETUP_EXTRA:-}" != "" ]]; then
  read -r -a extra <<<"$NUMCHART_SETUP_EXTRA"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
