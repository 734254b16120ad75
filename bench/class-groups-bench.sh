#!/usr/bin/env bash
# The class-group dashboards over 500 slots of 30 members against the
# stand-in (not run by CI): the summary of the slots and the detail of their
# 15,000 enrolments, asked to answered and to rows painted (goal 500 ms).
# Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/class-groups-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_class_groups
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" CLASS_GROUPS_BENCH_RUNS="$runs" exec "$build/bin/bench_class_groups"
