#!/usr/bin/env bash
# The PT sessions against the stand-in, offscreen (not run by CI): the tab's summary of a year of 100,000 sessions of 40 trainers and the penetration rate over 100,000 members.
# Build a release tree first (it is configured here when missing):
#   bench/pt-tab-bench.sh [build-dir=build-rel] [runs=5]
# The server's query runs on one core: pin the program (taskset -c 0) to
# measure it so.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_pt_sessions
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" PT_BENCH_RUNS="$runs" PT_BENCH_PART=tab bench_exec "$build/bin/bench_pt_sessions"
