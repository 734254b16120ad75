#!/usr/bin/env bash
# The weekly timetable with 2,000 schedules in one club (not run by CI): the
# list answered, the planner laid out and painted after the answer (goal
# 200 ms), and the class calendar's day of that club (goal 50 ms).
#   bench/schedules-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_schedules
bench_exec "$build/bin/bench_schedules" --gtest_brief=1
