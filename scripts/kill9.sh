#!/usr/bin/env bash
# Plays scenes through the automation mode, kills the app (SIGKILL) at random
# moments, restarts it and checks that every acknowledged preference write
# and every whole save file is still there and readable.
# Usage: scripts/kill9.sh [TRIALS] [SCENE...]   (default 40 trials)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
trials=${1:-40}
shift || true
build=${TOVANI_BUILD_DIR:-$root/build}
[ -x "$build/tovani" ] || "$root/scripts/build.sh" >/dev/null
exec python3 "$root/scripts/reliability/kill9.py" "$build/tovani" "$trials" "$@"
