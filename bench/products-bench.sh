#!/usr/bin/env bash
# The products list with 100,000 products in 3,000 sub-families on the
# stand-in (in process): a page of 1,000 answered, then painted, and the
# sub-families filter applied. Prints ms figures; use a release build.
#   bench/products-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_products
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" bench_exec "$build/bin/bench_products" --gtest_brief=1
