#!/usr/bin/env bash
# The tasks tab over 50,000 tasks in a period against the stand-in,
# offscreen (not run by CI): the tab's query and the three panels painted
# from its answer. Build a release tree first (it is configured here when
# missing):
#   bench/tasks-dashboard-bench.sh [build-dir=build-rel] [runs=5]
# The server's query runs on one core: pin the program (taskset -c 0) to
# measure it so.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_tasks_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" TASKS_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_tasks_dashboard"
