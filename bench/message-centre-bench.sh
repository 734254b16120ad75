#!/usr/bin/env bash
# The message centre's members tab over 100,000 active members against the
# stand-in, offscreen at 1366x768 (not run by CI): the answer (goal 2 s), the
# first rows painted (goal 300 ms), every row ticked and handed to the
# sending panel (goal 1 s). Build a release tree first (it is configured here
# when missing):
#   bench/message-centre-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_message_centre
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" MESSAGE_CENTRE_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_message_centre"
