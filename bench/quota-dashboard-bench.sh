#!/usr/bin/env bash
# The quotas tab and the quota detail list over a month of 200,000 quotas
# against the stand-in, offscreen at 1366x768 (not run by CI): the tab's
# answer, the list's answer, first rows painted, grouping and ticking all,
# the GUI thread's longest hold. Build a release tree first (it is
# configured here when missing):
#   bench/quota-dashboard-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_quota_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_quota_dashboard"
