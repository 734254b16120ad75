#!/usr/bin/env bash
# Purchases on the stand-in (in process): a purchase of 500 lines, each line
# added with its recalculation, then saved with its stock; a year of 50,000
# supplier documents answered to the list and painted. Prints ms figures;
# use a release build.
#   bench/purchases-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_purchases
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bench_exec "$build/bin/bench_purchases" --gtest_brief=1
