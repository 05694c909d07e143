#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/ and fuzz/<game>/) with clang and the
# address and UB sanitizers, and runs each one for a while. The XML parser is
# compiled from source when scripts/pugixml-source.sh can fetch it, so its
# branches are instrumented too.
# Usage: scripts/fuzz.sh [seconds per target]
# New inputs go to the build folder's corpus; the seeds in fuzz/corpus (and
# fuzz/<game>/corpus) stay as they are. A crash leaves its input as crash-* in
# the current folder. The last line sums the run up.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVANI_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}

extra=()
if src=$("$root/scripts/pugixml-source.sh" "$root/build-deps" 2>/dev/null); then
  extra+=(-DTOVANI_PUGIXML_SOURCE="$src")
else
  echo "fuzz: pugixml source not available; the XML target links the system library" >&2
fi
gen=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ] && gen=(-G Ninja)
cmake -S "$root" -B "$build" "${gen[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVANI_SANITIZE=ON -DTOVANI_FUZZ=ON -DTOVANI_BENCH=OFF "${extra[@]}" >/dev/null || exit 1

# Every target named fuzz_*.
mapfile -t targets < <(cmake --build "$build" --target help 2>/dev/null |
  grep -oE '\bfuzz_[A-Za-z0-9_]+' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets found" >&2
  exit 1
fi
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)" || exit 1

failures=0
summary=()
for target in "${targets[@]}"; do
  exe=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
  [ -n "$exe" ] || { echo "fuzz: $target was not built" >&2; failures=$((failures + 1)); continue; }
  name=${target#fuzz_}
  seeds=()
  for s in "$root/fuzz/corpus/$name" "$(dirname "$(find "$root/fuzz" -name "$target.cpp" | head -n 1)")/corpus"; do
    [ -d "$s" ] && seeds+=("$s")
  done
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  log="$build/fuzz-$target.log"
  "$exe" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 "$corpus" "${seeds[@]}" 2>&1 | tee "$log" | tail -n 3
  status=${PIPESTATUS[0]}
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+')
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  if [ "$status" -ne 0 ]; then
    failures=$((failures + 1))
    summary+=("$target FAILED")
  else
    summary+=("$target cov ${cov:-?} runs ${runs:-?}")
  fi
done
printf 'fuzz: %d targets, %d failures; %s\n' "${#targets[@]}" "$failures" "$(IFS=';'; echo "${summary[*]}" | sed 's/;/; /g')"
[ "$failures" -eq 0 ]
