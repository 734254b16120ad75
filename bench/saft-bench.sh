#!/usr/bin/env bash
# SAF-T files with a big month (not run by CI): 100,000 documents of three
# lines in one month are written, zipped and stored as the stand-in does it
# (time and peak memory), then the file is saved as the screen saves it while
# the GUI thread's longest wait is recorded. Prints the figures. Build as
# Release with the tests (the benchmarks live beside them):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=ON ...
#   bench/saft-bench.sh [build-dir] [documents=100000]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-saft}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" TMPDIR="$work"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_saft
bench_exec "$build/bin/bench_saft" "${2:-100000}"
