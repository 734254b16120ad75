#!/usr/bin/env bash
# Issuing through the stand-in's gate (not run by CI): five runs of 2,000
# documents of three lines, each computed again, checked, numbered, signed
# and chained, one transaction each; the goal is 500 documents a second on
# one core (bench_exec pins it to one).
# Build as Release with the tests (the benchmarks live beside them):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=ON ...
#   bench/issuing-bench.sh [build-dir] [documents a run=2000]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-issuing}"
rm -rf "$work"
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" TMPDIR="$work"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_issuing
bench_exec "$build/bin/bench_issuing" "${2:-2000}"
