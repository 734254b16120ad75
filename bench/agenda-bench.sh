#!/usr/bin/env bash
# The agenda's week of 5,000 appointments (1,000 of them occurrences of
# weekly series) against the stand-in, offscreen at 1366x768 (not run by CI):
# the server's answer and the week planner painted after it. Build a release
# tree first (it is configured here when missing):
#   bench/agenda-bench.sh [build-dir=build-rel] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-7}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$build" --target bench_agenda --parallel "${VANTOR_BUILD_JOBS:-3}" >/dev/null
if grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then :; else
  echo "note: $build is not a release build; the figures are not the ones to write down" >&2
fi
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
AGENDA_BENCH_RUNS="$runs" exec "$build/bin/bench_agenda"
