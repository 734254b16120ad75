#!/usr/bin/env bash
# The sales map over a month of 20,000 documents against the stand-in,
# offscreen at 1366x768 (not run by CI): the list's answer (goal 500 ms),
# its grouping by day (goal 300 ms), the printed map's PDF (goal 10 s) and
# the digital archive of a month of 5,000 documents (goal 60 s). Build a
# release tree first (it is configured here when missing):
#   bench/sales-map-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_sales_map
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SALES_MAP_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_sales_map"
