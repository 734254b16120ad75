#!/usr/bin/env bash
# The agenda's week of 5,000 appointments (1,000 of them occurrences of
# weekly series) against the stand-in, offscreen at 1366x768 (not run by CI):
# the server's answer and the week planner painted after it. Build a release
# tree first (it is configured here when missing):
#   bench/agenda-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_agenda
AGENDA_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_agenda"
