#!/usr/bin/env bash
# Prints what each GoogleTest suite took in the last CTest run of a build
# folder, as tests/suite-costs.txt keeps it ("<prefix>:<Suite> <seconds>",
# rounded up): the seconds its cases took, read off the suites' own totals in
# CTest's log. Refresh the file after a full run of the sanitizer build:
#   scripts/suite-costs.sh build-test > tests/suite-costs.txt
set -euo pipefail
build="${1:?build folder}"
log="$build/Testing/Temporary/LastTest.log"
[ -f "$log" ] || { echo "suite-costs: no $log (run the suites first)" >&2; exit 1; }
awk '
  /^[0-9]+\/[0-9]+ Test: / { prefix = $3; sub(/:.*/, "", prefix) }
  /^\[----------\] [0-9]+ tests? from .* \([0-9]+ ms total\)$/ {
    suite = $5; sub(/,$/, "", suite)
    ms = $(NF - 2); sub(/^\(/, "", ms)
    seconds = int((ms + 999) / 1000); if (seconds < 1) seconds = 1
    print prefix ":" suite, seconds
  }
' "$log" | sort -u -k1,1
