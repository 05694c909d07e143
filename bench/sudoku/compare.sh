#!/bin/sh
# Builds the sudoku comparison with optimisation (RelWithDebInfo) and runs it: our generator
# and solver side by side with Debian's qqwing. Arguments go to the program, for example
# --range (growth of generation time near the bottom of the slider) or --puzzles N.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-sudoku-rules}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_sudoku -j"$(nproc)" >/dev/null
exec "$build/bench/bench_sudoku" "$@"
