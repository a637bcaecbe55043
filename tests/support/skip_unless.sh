#!/usr/bin/env bash
# Runs a test that needs more than the native build (Node.js, the module and
# the page that scripts/web.sh writes, the packages of npm ci), or says what is
# missing and exits 77, which CTest counts as skipped: a build by hand without
# them still runs every native test.
# Usage: skip_unless.sh [NEEDED_PATH...] -- COMMAND [ARGUMENT...]
set -euo pipefail
while [[ $# -gt 0 && $1 != -- ]]; do
  if [[ ! -e $1 ]]; then
    echo "skipped: $1 is missing (bash scripts/web.sh writes build-web/, npm ci installs node_modules/)"
    exit 77
  fi
  shift
done
shift
if ! command -v "$1" >/dev/null; then
  echo "skipped: $1 is not installed"
  exit 77
fi
exec "$@"
