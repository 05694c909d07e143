#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and UB sanitizers, and runs
# each one for a short while. Usage: scripts/fuzz.sh [seconds per target]
# New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as
# they are. A crash leaves its input as crash-* in the current folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVANI_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
targets=(fuzz_json_lenient fuzz_xml)

cmake -S "$root" -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVANI_SANITIZE=ON -DTOVANI_FUZZ=ON -DTOVANI_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 "$corpus" "$seeds"
done
