#!/usr/bin/env bash
# Issuing through the stand-in's gate (not run by CI): 10,000 documents of
# three lines, each computed again, checked, numbered, signed and chained,
# one transaction each; the goal is 500 documents a second on one core.
# Build as Release with the tests (the benchmarks live beside them):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=ON ...
#   bench/issuing-bench.sh [build-dir] [documents=10000]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-issuing}"
rm -rf "$work"
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" TMPDIR="$work"
cmake --build "$build" --target bench_issuing >/dev/null
# One core, as the goal is stated: the one the script was pinned to
# (taskset -c N bench/issuing-bench.sh ...), else VANTOR_BENCH_CORE or 0.
cpus="$(taskset -pc $$ | sed 's/.*: //')"
if [[ "$cpus" =~ ^[0-9]+$ ]]; then core="$cpus"; else core="${VANTOR_BENCH_CORE:-0}"; fi
echo "core $core, load average $(cut -d' ' -f1-3 /proc/loadavg)"
exec taskset -c "$core" "$build/bin/bench_issuing" "${2:-10000}"
