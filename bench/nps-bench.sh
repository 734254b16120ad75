#!/usr/bin/env bash
# The NPS tab and its answers list over a year of 100,000 answers against
# the stand-in, offscreen at 1366x768 (not run by CI): each of the tab's
# queries (goal 500 ms on one core), the whole tab, the answers list's
# answer and its first rows painted (goal 200 ms), the GUI thread's longest
# hold. Build a release tree first (it is configured here when missing):
#   bench/nps-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_nps_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_nps_dashboard"
