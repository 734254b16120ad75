#!/usr/bin/env bash
# The sign-in log with 100,000 attempts in one period on the stand-in (in
# process): the server's answer (goal 1 s), the first rows painted (goal
# 200 ms) and a sort painted (goal 300 ms), offscreen (not run by CI). Build
# a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/session-log-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_session_log
bench_exec "$build/bin/bench_session_log" --gtest_brief=1
