#!/usr/bin/env bash
# The agenda's lists with a month of 20,000 appointments and 50,000 tasks,
# offscreen at 1366x768 (not run by CI). Build a release tree first (it is
# built here when missing):
#   bench/agenda-lists-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_agenda_lists
bench_exec "$build/bin/bench_agenda_lists" "$runs"
