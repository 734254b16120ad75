#!/usr/bin/env bash
# Runs every test suite once per day with the clock moved there: days where a
# date rule breaks first (the year's last day, the next year's first, the end
# of February of a common and of a leap year, a Sunday still in ISO week 53
# of 2026) and ordinary ones (the 2nd of a month, a weekday in mid-month, the
# last day of a 31-day month), so that a test written on one day and passing
# only on it fails here. Each run starts at 10:00 of its day.
#   scripts/test-days.sh [build-dir] [YYYY-MM-DD ...]
# Without a folder it builds and uses the release-type tree of
# scripts/test-release.sh (VANTOR_TEST_RELEASE_BUILD_DIR); a folder given is
# used as it is built. Not a sanitizer tree: a preloaded library would come
# before the sanitizer's runtime.
# VANTOR_TEST_JOBS: suites run at once. Each day's output goes to
# <build-dir>/test-days/<day>.log; the end prints a table of the days and the
# suites that failed on each, and the run fails when any did.
#
# The day is moved by the build's own wall-clock mover (bin/libvantor_days_clock.so,
# tests/support/DaysClock.c), preloaded into ctest and so into everything it
# starts (the suites, the stand-in servers, the gallery, their children): the
# wall clock and file times read moved by one offset, the monotonic clock is
# left alone, and waits on a wall-clock moment are moved back, so that every
# timed wait lasts what it asks. Debian's faketime moved the monotonic clock
# too and left pthread_cond_clockwait's deadline as it was (Qt's timed
# read-write lock waits there): on a day after today a server's write slept
# for the whole offset, and the suites that had started it hung.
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
  echo "test-days: $build is a sanitizer tree, into whose programs the wall-clock mover cannot be preloaded before the sanitizer runtime; use a release-type one" >&2
  exit 2
fi
days=("$@")
[ ${#days[@]} -gt 0 ] ||
  days=(2026-12-31 2027-01-01 2027-02-28 2028-02-29 2027-01-03 2027-01-02 2027-01-19 2027-03-31)
mover="$build/bin/libvantor_days_clock.so"
if [ ! -f "$mover" ]; then
  echo "test-days: $mover is missing; build the tests of $build first" >&2
  exit 2
fi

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
  LD_PRELOAD="$mover${LD_PRELOAD:+:$LD_PRELOAD}" VANTOR_DAYS_OFFSET="$offset" \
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
