#!/usr/bin/env bash
# The weekly timetable with 2,000 schedules in one club (not run by CI): the
# list answered, the planner laid out and painted after the answer (goal
# 200 ms), and the class calendar's day of that club (goal 50 ms).
#   bench/schedules-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake --build "$build" --target bench_schedules --parallel "${VANTOR_BUILD_JOBS:-3}" >/dev/null
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then
  echo "note: $build is not a release build; the figures are not the ones to write down" >&2
fi
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$build/bin/bench_schedules" --gtest_brief=1
