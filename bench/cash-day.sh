#!/usr/bin/env bash
# The cash desk with a day of 20,000 movements (not run by CI): the day's
# summary answered, the list filled after the answer, and 50 tickets queued
# at once through the receipt printer's queue.
#   bench/cash-day.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_cash_day
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bench_exec "$build/bin/bench_cash_day" --gtest_brief=1
