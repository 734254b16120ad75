#!/usr/bin/env bash
# Thousands of idle connections beside a call (not run by CI): the call's
# median stays within 8 times (+2 ms) of its median alone; exits non-zero
# when it does not. Runs the server suite's soak with its goal on, on a quiet
# machine, in a tree built with the tests:
#   bench/idle-connections-bench.sh [build-dir=build-test]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-test}"
cmake --build "$build" --target test_server --parallel "${VANTOR_BUILD_JOBS:-$(nproc)}"
echo "idle connections bench, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
VANTOR_BENCH_GOALS=1 QT_QPA_PLATFORM=offscreen "$build/bin/test_server" --gtest_filter='ServerHttpIdleSoak.*'
