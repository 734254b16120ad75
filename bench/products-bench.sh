#!/usr/bin/env bash
# The products list with 100,000 products in 3,000 sub-families on the
# stand-in (in process): a page of 1,000 answered, then painted, and the
# sub-families filter applied. Prints ms figures; use a release build.
#   bench/products-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
cmake --build "$build" --target bench_products >/dev/null
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$build/bin/bench_products" --gtest_brief=1
