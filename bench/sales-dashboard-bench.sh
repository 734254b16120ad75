#!/usr/bin/env bash
# The sales tab over a year of 100,000 documents (300,000 lines) against the
# stand-in, offscreen at 1366x768 (not run by CI): each of the tab's four
# queries and the tab painted from the answers. Build a release tree first
# (it is configured here when missing):
#   bench/sales-dashboard-bench.sh [build-dir=build-rel] [runs=5]
# The server's queries run on one core: pin the program (taskset -c 0) to
# measure them so.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_sales_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SALES_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_sales_dashboard"
