#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/ and fuzz/<folder>/) with clang and the
# address and UB sanitizers, and runs each one for a while, a few at a time.
# The XML parser is compiled from source when scripts/pugixml-source.sh can
# fetch it, so its branches are instrumented too.
# Usage: scripts/fuzz.sh [seconds per target]
#   TOVANI_FUZZ_JOBS   targets run at once (default 2)
#   TOVANI_BUILD_JOBS  parallel compile jobs (default: every core)
#   TOVANI_FUZZ_MIN_COV  coverage below which a target fails (default 100):
#                      a target whose code under test is not instrumented
#                      stays near zero, and then searches blind.
# New inputs go to the build folder's corpus; the seeds in fuzz/corpus (and
# fuzz/<folder>/corpus) stay as they are. Targets whose format nests get
# deeply nested seeds made here and a larger input limit. A crash leaves its
# input in the build folder's fuzz-artifacts. The last line sums the run up:
# each target's coverage and number of runs.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVANI_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
jobs=${TOVANI_FUZZ_JOBS:-2}
min_cov=${TOVANI_FUZZ_MIN_COV:-100}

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
cmake --build "$build" --target "${targets[@]}" -j"${TOVANI_BUILD_JOBS:-$(nproc)}" || exit 1

# The nesting a format allows: deep seeds (within the usual input limit)
# and room to go deeper.
nesting() {
  case $1 in
    fuzz_xml | fuzz_trivia_sets) echo xml ;;
    fuzz_json_lenient | fuzz_crossword_save | fuzz_crossword_sections | fuzz_settings | \
      fuzz_window_place | fuzz_energylink_level | fuzz_wordscramble_files) echo json ;;
    *) echo none ;;
  esac
}
deep_seeds() {  # FORMAT DIR
  mkdir -p "$2"
  python3 - "$1" "$2" <<'PY'
import sys
kind, out = sys.argv[1], sys.argv[2]
if kind == "xml":
    record = ('<record><Question>q</Question><Answers><Answer1 correct="true">a</Answer1>'
              '</Answers><Bonus>1</Bonus><Time>1</Time></record>')
    n = 8500
    seeds = {"deep-elements.xml": "<d>" + "<a>" * n + record + "</a>" * n + "</d>",
             "deep-records.xml": "<d>" + "<record>" * 3500 + "</record>" * 3500 + "</d>"}
else:
    seeds = {"deep-arrays.json": "[" * 30000 + "]" * 30000,
             "deep-objects.json": '{"a":' * 10000 + "1" + "}" * 10000,
             "deep-member.json": '{"sections":' + "[" * 20000 + "]" * 20000 + "}"}
for name, text in seeds.items():
    with open(out + "/" + name, "w") as f:
        f.write(text)
PY
}

# run_target TARGET: fuzzes one target; its log and status stay in $build.
run_target() {
  local target=$1 exe name seeds corpus log max_len format status
  exe=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
  log="$build/fuzz-$target.log"
  if [ -z "$exe" ]; then
    echo "$target was not built" >"$log"
    echo 1 >"$log.status"
    return
  fi
  name=${target#fuzz_}
  seeds=()
  for s in "$root/fuzz/corpus/$name" "$(dirname "$(find "$root/fuzz" -name "$target.cpp" | head -n 1)")/corpus"; do
    [ -d "$s" ] && seeds+=("$s")
  done
  max_len=65536
  format=$(nesting "$target")
  if [ "$format" != none ]; then
    deep_seeds "$format" "$build/fuzz-seeds/$target"
    seeds+=("$build/fuzz-seeds/$target")
    max_len=262144
  fi
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus" "$build/fuzz-artifacts"
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$exe" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" \
    -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 "$corpus" "${seeds[@]}" >"$log" 2>&1
  status=$?
  echo "$status" >"$log.status"
}

running=0
for target in "${targets[@]}"; do
  rm -f "$build/fuzz-$target.log.status"
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failures=0
summary=()
for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  echo "== $target for ${seconds}s"
  tail -n 3 "$log"
  status=$(cat "$log.status" 2>/dev/null || echo 1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+')
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  if [ "$status" -ne 0 ]; then
    failures=$((failures + 1))
    summary+=("$target FAILED")
  elif [ "${cov:-0}" -lt "$min_cov" ]; then
    failures=$((failures + 1))
    summary+=("$target FAILED: coverage ${cov:-0}, below $min_cov (is its code instrumented?)")
  else
    summary+=("$target cov ${cov} runs ${runs:-?}")
  fi
done
printf 'fuzz: %d targets, %d failures; %s\n' "${#targets[@]}" "$failures" "$(IFS=';'; echo "${summary[*]}" | sed 's/;/; /g')"
[ "$failures" -eq 0 ]
