#!/usr/bin/env bash
# The assessment import with a big file (not run by CI): a generated file
# of 10,000 rows read, its rows and preview texts built and the import
# prepared on workers (goal: under 2 s together, the GUI thread never
# waiting 50 ms), then sent to the stand-in in one call (goal: 10 s).
# Prints the figures.
#   bench/assessment-import-bench.sh [build-dir] [rows]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
rows="${2:-10000}"
source "$here/bench/bench-build.sh"
bench_build "$build" test_ui_assessment
file="$(mktemp --suffix=.csv)"
trap 'rm -f "$file"' EXIT
python3 "$here/bench/assessment-import-gen.py" "$file" "$rows"
# Not exec: the trap removes the file. The status is the bench's.
VANTOR_ASSESSMENT_IMPORT_FILE="$file" VANTOR_ASSESSMENT_IMPORT_ROWS="$rows" \
  bench_run "$build/bin/test_ui_assessment" --gtest_also_run_disabled_tests --gtest_brief=1 \
  --gtest_filter='AssessmentImportBench.DISABLED_ReadPreviewPrepareAndImport'
