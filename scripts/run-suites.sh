#!/usr/bin/env bash
# Runs every CTest suite of a build folder.
#   scripts/run-suites.sh <build-dir> <parallel jobs>
# A failed suite is run once more only when the output of its failed run holds
# LeakSanitizer's tracer crash ("Tracer caught signal"): its exit-time scan now
# and then crashes in its own tracer after every case has passed. Any other
# failure fails the run at once, without a second run.
set -uo pipefail
build="${1:?build folder}"
jobs="${2:?parallel jobs}"
shift 2
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300 "$@" || status=$?
[ "$status" -eq 0 ] && exit 0

failed_list="$build/Testing/Temporary/LastTestsFailed.log"
log="$build/Testing/Temporary/LastTest.log"
if [ ! -s "$failed_list" ] || [ ! -f "$log" ]; then
  echo "run-suites: ctest failed ($status) and named no failed suite" >&2
  exit "$status"
fi

# The output of one test in ctest's LastTest.log: from its "N/M Test: NAME"
# line to its '"NAME" end time:' line (names compared as text, not patterns).
test_output() {
  awk -v name="$1" '
    !inside && $0 ~ /^[0-9]+\/[0-9]+ Test: / { line = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", line); if (line == name) inside = 1 }
    inside { print }
    inside && index($0, "\"" name "\" end time:") == 1 { exit }
  ' "$log"
}

others=()
tracer=()
while IFS= read -r entry; do
  name="${entry#*:}"
  if test_output "$name" | grep -q "Tracer caught signal"; then
    tracer+=("$name")
  else
    others+=("$name")
  fi
done < "$failed_list"

if [ ${#others[@]} -gt 0 ]; then
  echo "run-suites: failed: ${others[*]}" >&2
  exit 1
fi
echo "run-suites: only LeakSanitizer's tracer crashed, in: ${tracer[*]}; running those suites once more"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300 --rerun-failed
