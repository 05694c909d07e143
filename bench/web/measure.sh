#!/usr/bin/env bash
# The web page's figures beside the desktop build's first painted pixel, in
# one run on this machine. Builds nothing: run scripts/build.sh and
# scripts/web.sh first, and (cd tests/web && npm ci) for the browser driver.
# Usage: bench/web/measure.sh [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-5}
python3 "$here/desktop_first_paint.py" --runs "$runs"
node "$here/measure.mjs" --runs "$runs"
