#!/usr/bin/env bash
# The agenda's lists with a month of 20,000 appointments and 50,000 tasks,
# offscreen at 1366x768 (not run by CI). Build a release tree first (it is
# built here when missing):
#   bench/agenda-lists-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  VANTOR_BUILD_JOBS="${VANTOR_BUILD_JOBS:-3}" "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake --build "$build" --target bench_agenda_lists --parallel "${VANTOR_BUILD_JOBS:-3}" >/dev/null
if grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then :; else
  echo "note: $build is not a release build; the figures are not the ones to write down" >&2
fi
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
exec "$build/bin/bench_agenda_lists" "$runs"
