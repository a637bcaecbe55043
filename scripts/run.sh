#!/usr/bin/env bash
# Installs what is missing, builds, and starts the numchart window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No graphical display is available here, so the numchart window cannot open;" \
       "draw a chart with the command line instead, e.g.: build/src/numchart-render 29 12 1975 -o chart.jpg" >&2
  exit 1
fi
exec build/src/numchart "$@"
