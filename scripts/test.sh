#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export NUMCHART_WERROR=ON
bash scripts/build.sh
cd build
ctest --output-on-failure -j2 --timeout 900
