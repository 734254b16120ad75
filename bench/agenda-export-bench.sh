#!/usr/bin/env bash
# The agenda's appointment list of a month, 20,000 rows, exported to .xlsx
# and to CSV, offscreen (not run by CI). Goal: each within 2 s. Build a
# release tree first (it is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/agenda-export-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_agenda_export
bench_exec "$build/bin/bench_agenda_export" "$runs"
