#!/usr/bin/env bash
# The physical assessment editor with a member of 200 assessments (not run
# by CI): the history answered, the strip and the first record painted after
# the answer (goal 200 ms), and one keystroke in a value box recomputing and
# showing every chip (goal 5 ms).
#   bench/assessment-editor-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_assessment_editor
bench_exec "$build/bin/bench_assessment_editor" --gtest_brief=1
