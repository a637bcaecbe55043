#!/usr/bin/env bash
# Configures and builds numchart into build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings are errors everywhere, so that run.sh and test.sh share one build.
werror=${NUMCHART_WERROR:-ON}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMCHART_WERROR=$werror >/dev/null
cmake --build build
