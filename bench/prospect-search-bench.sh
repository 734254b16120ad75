#!/usr/bin/env bash
# The prospect list with 100,000 prospects on the stand-in (in process):
# prints the time from a search request to the page shown, in ms.
#   bench/prospect-search-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_prospec_search
QT_QPA_PLATFORM=offscreen bench_exec "$build/bin/bench_prospec_search" --gtest_brief=1
