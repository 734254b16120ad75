#!/usr/bin/env bash
# The trainer's day of 500 classes and a class of 500 participants painted
# offscreen at 1366x768, from the answer to the first screen (not run by CI).
# Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/daily-classes-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  VANTOR_BUILD_JOBS="${VANTOR_BUILD_JOBS:-3}" "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
fi
cmake --build "$build" --target bench_daily_classes --parallel "${VANTOR_BUILD_JOBS:-3}" >/dev/null
if grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then :; else
  echo "note: $build is not a release build; the figures are not the ones to write down" >&2
fi
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
exec "$build/bin/bench_daily_classes" "$runs"
