#!/usr/bin/env bash
# The meal plan's day tabs, offscreen at 1366x768 (not run by CI): a plan of
# 8 days x 10 meals, its tabs rebuilt (rows freed, 80 meal rows made and
# bound) and painted. Goal: 150 ms. Build a release tree first (it is built
# here when missing):
#   bench/meal-plan-bench.sh [build-dir=build-rel] [runs=15]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-15}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_meal_plan
bench_exec "$build/bin/bench_meal_plan" "$runs"
