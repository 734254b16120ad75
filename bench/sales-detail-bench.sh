#!/usr/bin/env bash
# The sales detail over a month of 25,000 documents (75,000 lines) against
# the stand-in, offscreen at 1366x768 (not run by CI): the answer, the first
# rows painted, a grouping, every row ticked and the GUI thread's longest
# hold. Build a release tree first (it is configured here when missing):
#   bench/sales-detail-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_sales_detail
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SALES_DETAIL_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_sales_detail"
