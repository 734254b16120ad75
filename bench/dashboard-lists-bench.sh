#!/usr/bin/env bash
# The member notes and the customers' pending documents over a club's big
# year against the stand-in, offscreen at 1366x768 (not run by CI): for each
# list, a cold open and a reload, asked to answered and answered to the
# first rows painted, the GUI thread's longest hold, the rows exact. Exits
# non-zero when a figure misses its goal (tests/bench/bench_dashboard_lists.cpp).
# Build a release tree first (it is configured here when missing):
#   bench/dashboard-lists-bench.sh [build-dir=build-rel] [runs=5]
# BENCH_CORES picks the cores (default: one); DASHBOARD_BENCH_ONLY=<list> times one list.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_dashboard_lists
DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_dashboard_lists" --gtest_brief=1
