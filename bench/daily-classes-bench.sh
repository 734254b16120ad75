#!/usr/bin/env bash
# The trainer's day of 500 classes and a class of 500 participants painted
# offscreen at 1366x768, from the answer to the first screen (not run by CI).
# Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/daily-classes-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_daily_classes
bench_exec "$build/bin/bench_daily_classes" "$runs"
