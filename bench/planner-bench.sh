#!/usr/bin/env bash
# The planner with 5,000 blocks, offscreen at 1366x768 (not run by CI): a
# week at 15 minutes filled, laid out and first painted; a block dragged
# across it (every frame); 300 rows x 36 months of bars, first paint and
# scroll steps. Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/planner-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_planner
bench_exec "$build/bin/bench_planner" "$runs"
