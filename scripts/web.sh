#!/usr/bin/env bash
# Installs what the WebAssembly build needs that is missing and builds the
# module into build-web/: numchart.mjs, one ES module with the wasm inside,
# and its types, numchart.d.mts; then the page from it (scripts/page.sh):
# build-web/numchart.html and the installable site build-web/site/.
# Usage: scripts/web.sh [--serve]   (--serve: then serves build-web/site/ on
# 127.0.0.1 and prints the address)
set -euo pipefail
cd "$(dirname "$0")/.."
for arg in "$@"; do
  [[ $arg == --serve ]] || { echo "usage: scripts/web.sh [--serve]" >&2; exit 64; }
done
bash scripts/setup.sh web
# Debian's emcc runs its JavaScript optimiser with the system's Node, which
# finds the optimiser's packages only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ ! -f build-web/build.ninja ]]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMCHART_WERROR=ON >/dev/null
fi
cmake --build build-web
bash scripts/page.sh "$@"
