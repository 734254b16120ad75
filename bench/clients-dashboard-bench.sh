#!/usr/bin/env bash
# The clients tab over 100,000 members with two years of status history and a
# year of entries against the stand-in (not run by CI): each query asked to
# answered, the tab painted from the answers. Build a release tree first (it
# is configured here when missing):
#   bench/clients-dashboard-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_clients_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_clients_dashboard"
