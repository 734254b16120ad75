#!/usr/bin/env bash
# The member workout-plan list with 100,000 plans on the stand-in (in
# process): a page of 50 and its count at the first, a middle and the last
# page, the grid bound and painted after the answer, and a plan of 7
# trainings x 12 exercises x 4 sets read and bound in the editor (not run by
# CI). Build a release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/workout-plan-list-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_workout_plan_list
bench_exec "$build/bin/bench_workout_plan_list" --gtest_brief=1
