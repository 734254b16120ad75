#!/usr/bin/env bash
# Runs every test suite once per day on which a date rule breaks first, with
# the clock moved there: the year's last day, the next year's first, the end
# of February of a common and of a leap year, and a Sunday (3 January 2027,
# still in ISO week 53 of 2026). Each run starts at 10:00 of its day.
#   scripts/test-days.sh [build-dir] [YYYY-MM-DD ...]
# Without a folder it builds and uses the release-type tree of
# scripts/test-release.sh (VANTOR_TEST_RELEASE_BUILD_DIR); a folder given is
# used as it is built. Not a sanitizer tree: AddressSanitizer's allocator
# deadlocks when libfaketime allocates while it looks up the clock calls at
# a program's start.
# VANTOR_TEST_JOBS: suites run at once. Each day's output goes to
# <build-dir>/test-days/<day>.log; the end prints a table of the days and the
# suites that failed on each, and the run fails when any did.
#
# Debian's faketime moves the clocks of ctest and of everything it starts
# (the suites, the stand-in servers, the gallery, their children) by one
# offset, so that every process reads the same moved clock. The monotonic
# clock moves with it: intervals stay what they are, and libfaketime's timed
# waits on a condition (a job's answer, a thread's end) return at once when
# the monotonic clock alone is left as it is.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" || exit 1
build=""
if [ $# -gt 0 ] && [[ ! "$1" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]]; then
  build="$(cd "$1" && pwd)" || exit 1
  shift
fi
if [ -z "$build" ]; then
  build="${VANTOR_TEST_RELEASE_BUILD_DIR:-$here/build-release-test}"
  VANTOR_TEST_BUILD_ONLY=1 "$here/scripts/test-release.sh" || exit 1
fi
if grep -q '^VANTOR_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "test-days: $build is a sanitizer tree, whose programs hang under faketime; use a release-type one" >&2
  exit 2
fi
days=("$@")
[ ${#days[@]} -gt 0 ] || days=(2026-12-31 2027-01-01 2027-02-28 2028-02-29 2027-01-03)

export QT_QPA_PLATFORM=offscreen
jobs="${VANTOR_TEST_JOBS:-$(( $(nproc) * 2 ))}"
logs="$build/test-days"
mkdir -p "$logs"

declare -A failed
status=0
for day in "${days[@]}"; do
  target="$(date -d "$day 10:00:00" +%s)" || { echo "test-days: not a day: $day" >&2; exit 2; }
  # The offset from now, taken as the day's run starts: it begins at 10:00.
  offset=$(( target - $(date +%s) ))
  echo "== $day ($(date -d "@$target" +%A), clock moved by ${offset} s)"
  rm -f "$build/Testing/Temporary/LastTestsFailed.log"
  spec="$offset"
  [ "$offset" -lt 0 ] || spec="+$offset"
  faketime -m -f "$spec" \
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 >"$logs/$day.log" 2>&1
  rc=$?
  tail -n 3 "$logs/$day.log"
  names=""
  if [ -s "$build/Testing/Temporary/LastTestsFailed.log" ]; then
    names="$(sed 's/^[0-9]*://' "$build/Testing/Temporary/LastTestsFailed.log" | paste -sd' ' -)"
  fi
  if [ "$rc" -ne 0 ]; then
    status=1
    [ -n "$names" ] || names="(ctest ended with $rc; see $logs/$day.log)"
  fi
  failed[$day]="$names"
done

echo
echo "| day | failed suites |"
echo "|---|---|"
for day in "${days[@]}"; do
  echo "| $day ($(date -d "$day" +%a)) | ${failed[$day]:-none} |"
done
exit "$status"
