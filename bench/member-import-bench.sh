#!/usr/bin/env bash
# The member import's row check with a large file (not run by CI): reading,
# checking and preparing 100,000 rows, and the GUI thread's longest wait
# while the check runs on a worker. Prints the figures.
#   bench/member-import-bench.sh [build-dir] [rows]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
rows="${2:-100000}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_member_import
bench_exec "$build/bin/bench_member_import" "$rows"
