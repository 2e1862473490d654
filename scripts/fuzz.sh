#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/, clang, ASan + UBSan) in their own build folder and runs
# one of them for a given time, starting from the seeds in tests/fuzz/corpus/HARNESS.
#   scripts/fuzz.sh HARNESS SECONDS [extra libFuzzer flags]
#   HARNESS: fgr_run | fgr_long | record_fields | ini_document
#   (fgr_long grows each input into a long file: see fuzz/fgr_long_target.h)
# New inputs go to BUILD/corpus/HARNESS, crashes to BUILD/artifacts/HARNESS/ (BUILD is
# build-fuzz, or $TALVERO_FUZZ_BUILD). Turn a crash into a regression test by copying it
# under tests/fuzz/regressions/HARNESS/ (tests/core/hardening replays every file there).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -lt 2 ]]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
harness=$1
seconds=$2
shift 2
case $harness in
  fgr_run | fgr_long | record_fields | ini_document) ;;
  *) echo "unknown harness '$harness'" >&2; exit 2 ;;
esac

build=${TALVERO_FUZZ_BUILD:-$root/build-fuzz}
mkdir -p "$build"
# Two harnesses may be started side by side: one build at a time in the shared folder.
(
  flock 9
  cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTALVERO_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target "${harness}_fuzzer" -j2
) 9>"$build/.build.lock"

corpus=$build/corpus/$harness
artifacts=$build/artifacts/$harness
mkdir -p "$corpus" "$artifacts"
log=$build/$harness.log

# A whole analysis of a file at the size cap takes well under a second; ten seconds on one
# input is a hang. Big inputs are capped: the run on a huge file is slow by nature.
dict=()
case $harness in
  fgr_run | fgr_long | record_fields) dict=(-dict="$root/fuzz/fgr.dict") ;;
  ini_document) dict=(-dict="$root/fuzz/ini.dict") ;;
esac

set +e
start=$SECONDS
"$build/${harness}_fuzzer" "$corpus" "$root/tests/fuzz/corpus/$harness" \
  -max_total_time="$seconds" -timeout=10 -max_len=200000 -rss_limit_mb=4096 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "${dict[@]}" "$@" 2>&1 | tee "$log" |
  grep -E '^(#[0-9]+ +(INITED|DONE)|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written|Done [0-9]+ runs)'
status=${PIPESTATUS[0]}
elapsed=$((SECONDS - start))
set -e

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
echo "$harness: ${runs:-?} executions in $elapsed s (exit $status; log $log)"
exit "$status"
