#!/usr/bin/env bash
# The notes tab of a member with 5,000 notes against the stand-in, offscreen
# at 1366x768 (not run by CI): the server's answer and the tab painted after
# it. Build a release tree first (it is configured here when missing):
#   bench/access-notes-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_access_notes
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" bench_exec "$build/bin/bench_access_notes"
