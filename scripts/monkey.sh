#!/usr/bin/env bash
# Random taps, drags, keys and Escape on every registered scene (or the ones
# named), under the sanitizer build. Fails on a crash, a sanitizer report, a
# hang (no frame for 10 s) or memory that keeps growing.
# Usage: scripts/monkey.sh [SECONDS] [SCENE...]   (default 60 s in all)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${TOVANI_ASAN_BUILD_DIR:-$root/build-asan}
if [ ! -x "$build/tovani" ] || [ -n "${MONKEY_REBUILD:-}" ]; then
  TOVANI_BUILD_DIR="$build" TOVANI_BUILD_TYPE=Debug \
    TOVANI_CMAKE_ARGS="-DTOVANI_SANITIZE=ON -DTOVANI_BENCH=OFF ${TOVANI_CMAKE_ARGS:-}" \
    "$root/scripts/build.sh" >/dev/null
fi
exec python3 "$root/scripts/reliability/monkey.py" "$build/tovani" "$seconds" "$@"
