#!/usr/bin/env bash
# The classes tab over a season of 20,000 classes with 400,000 bookings
# against the stand-in, offscreen (not run by CI): each tab query, and the
# per-class analysis of a month painted from its answer. Build a release
# tree first (it is configured here when missing):
#   bench/classes-dashboard-bench.sh [build-dir=build-rel] [runs=5]
# The server's query runs on one core: pin the program (taskset -c 0) to
# measure it so.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_classes_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" CLASSES_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_classes_dashboard"
