#!/usr/bin/env bash
# The evolution charts with 500 assessments of one member in the period
# (not run by CI): both lists answered, then from the answer to every chart
# filled and the tab on show painted, for each of the three tabs (goal
# 300 ms).
#   bench/assessment-charts-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_assessment_charts
bench_exec "$build/bin/bench_assessment_charts" --gtest_brief=1
