#!/usr/bin/env bash
# The settlement screen over an entity of 2,000 open invoices (not run by
# CI): the offer list answered and filled, and a receipt over 200 of them.
#   bench/settlement.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_settlement
SETTLE_BENCH_RUNS="${2:-5}" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bench_exec "$build/bin/bench_settlement" --gtest_brief=1
