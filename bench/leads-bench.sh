#!/usr/bin/env bash
# The leads tab's queries and the leads list over a year of 100,000
# prospects against the stand-in, offscreen at 1366x768 (not run by CI):
# each tab query, the list's answer, first rows painted, grouping by stage,
# the GUI thread's longest hold. Build a release tree first (it is
# configured here when missing):
#   bench/leads-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_leads_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_leads_dashboard"
