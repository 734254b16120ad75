#!/usr/bin/env bash
# The PT sessions against the stand-in, offscreen (not run by CI): the list of a month of a year of 100,000 sessions: answered, rows built and first painted, grouped.
# Build a release tree first (it is configured here when missing):
#   bench/pt-sessions-bench.sh [build-dir=build-rel] [runs=5]
# The server's query runs on one core: pin the program (taskset -c 0) to
# measure it so.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_pt_sessions
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" PT_BENCH_RUNS="$runs" PT_BENCH_PART=list bench_exec "$build/bin/bench_pt_sessions"
