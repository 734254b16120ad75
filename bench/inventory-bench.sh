#!/usr/bin/env bash
# The inventory on the stand-in (in process): 20,000 stock products and
# 1,000,000 stock movements; an inventory at a date answered, painted, and
# its CSV 2.01 written. Prints ms figures; use a release build.
#   bench/inventory-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_inventory
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bench_exec "$build/bin/bench_inventory" --gtest_brief=1
