#!/usr/bin/env bash
# "Clientes por Estado" over 100,000 members, 60,000 active, against the
# stand-in (not run by CI): the list asked to answered, its first rows
# painted, grouped by preferred plan, every row ticked. Build a release tree
# first (it is configured here when missing):
#   bench/member-status-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_member_status
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_member_status"
