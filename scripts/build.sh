#!/usr/bin/env bash
# Configures and builds numchart into build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[[ "${CI:-}" == "true" || "${NUMCHART_WERROR:-}" == "ON" ]] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMCHART_WERROR=$werror >/dev/null
cmake --build build
