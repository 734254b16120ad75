#!/usr/bin/env bash
# The documents lists with big answers (not run by CI): "Lista de Documentos"
# over 100,000 documents of one month (the answer decoded off the GUI
# thread, the first rows painted, totals, sorts, the GUI thread's longest
# hold) and a member's documents tab with 2,000 documents.
#   bench/document-list-bench.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_document_list
DOCLIST_BENCH_RUNS="${2:-5}" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  bench_exec "$build/bin/bench_document_list" --gtest_brief=1
