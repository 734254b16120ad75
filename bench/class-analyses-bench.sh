#!/usr/bin/env bash
# The class analyses against the stand-in, offscreen (not run by CI): each
# benchmark program below seeds its own data and prints its figures. The
# bookings analysis: a month of 40,000 bookings, answered (goal 1 s), the
# first rows painted after the answer (goal 200 ms) and a sort (goal 300 ms);
# the class groups: 500 slots of 30 members, the slots and their 15,000
# enrolments listed (goal 500 ms).
# Build a release tree first (it is configured here when missing):
#   bench/class-analyses-bench.sh [build-dir=build-rel] [runs=5]
# Each program runs on one core (bench_exec; BENCH_CORES to choose); the
# script fails when either misses a goal.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
# One program per analysis, run in this order; add a target to the list.
targets=(bench_class_analyses bench_class_groups)
failed=0
for target in "${targets[@]}"; do
  bench_build "$build" "$target"
  echo "== $target"
  CLASS_ANALYSES_BENCH_RUNS="$runs" CLASS_GROUPS_BENCH_RUNS="$runs" bench_run "$build/bin/$target" || failed=1
done
exit "$failed"
