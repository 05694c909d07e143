#!/usr/bin/env bash
# Configures and builds Tovani in build/ (or $TOVANI_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TOVANI_BUILD_DIR:-$root/build}"
type="${TOVANI_BUILD_TYPE:-RelWithDebInfo}"
gen=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ] && gen=(-G Ninja)
cmake -S "$root" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE="$type" ${TOVANI_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
