#!/usr/bin/env bash
# The physical assessment list with 100,000 assessments on the stand-in (in
# process): a page of 50 and its count at the first, a middle and the last
# page and by state, the grid bound and painted after the answer, and the
# lists' demo data alone (not run by CI). Build a release tree first (it is
# built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/assessment-list-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_assessment_lists
bench_exec "$build/bin/bench_assessment_lists" --gtest_brief=1 --gtest_filter='*PhysicalAssessments*'
