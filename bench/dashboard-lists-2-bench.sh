#!/usr/bin/env bash
# The receipts and pending products dashboards over a year of 100,000 receipts and 100,000 pending
# products against the stand-in, offscreen at 1366x768 (not run by CI): the
# answer, the first rows painted, a grouping and a sort, the GUI thread's
# longest hold. Build a release tree first (it is configured here when missing):
#   bench/dashboard-lists-2-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_dashboard_lists_2
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" exec "$build/bin/bench_dashboard_lists_2"
