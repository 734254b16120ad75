#!/usr/bin/env bash
# The automations against the stand-in with 100,000 members, offscreen (not
# run by CI): a birthday run and a 14-day absence run of one day (goal 2 s
# each), the same run again that day, which adds nothing (goal 1 s), and the
# list of 500 automations painted after the answer (goal 100 ms). Build a
# release tree first (it is configured here when missing):
#   bench/automation-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_automation
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" AUTOMATION_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_automation"
