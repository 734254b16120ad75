#!/usr/bin/env bash
# The message history's SMS list over 100,000 SMS in one month against the
# stand-in, offscreen at 1366x768 (not run by CI): the answer (goal 1 s),
# the first rows painted (goal 200 ms), the recipient filter (goal 100 ms).
# Build a release tree first (it is configured here when missing):
#   bench/message-history-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_message_history
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" MESSAGE_HISTORY_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_message_history"
