#!/usr/bin/env bash
# Installs whatever numchart needs to build and test that is missing (Debian 12).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-svg-dev libjpeg62-turbo-dev libcups2-dev fonts-liberation2 fontconfig qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils imagemagick libx11-dev python3 poppler-utils
  dpkg-dev desktop-file-utils file help2man appstream lintian bash-completion man-db
  clang libclang-rt-14-dev
  nodejs npm python3-fonttools python3-brotli chromium  # the page: its font cut at build time, its tests
)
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
