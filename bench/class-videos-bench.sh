#!/usr/bin/env bash
# The class videos screen with 5,000 videos, offscreen at 1366x768 (not run by
# CI): the answer to the first painted screen, and every row ticked and
# counted. Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/class-videos-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_class_videos
bench_exec "$build/bin/bench_class_videos" "$runs"
