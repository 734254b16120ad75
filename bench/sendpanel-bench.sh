#!/usr/bin/env bash
# The bulk-sending panel with 50,000 recipients, offscreen, and the stand-in
# scheduling 50,000 SMS in one call and delivering them in one pass (not run
# by CI). Goals: the batch added within 1 s, the recipient grid painted and
# the consent toggle applied within 200 ms each, the call within 5 s and the
# pass within 10 s. Prints the figures:
#   bench/sendpanel-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_sendpanel
QT_QPA_PLATFORM=offscreen bench_exec "$build/bin/bench_sendpanel" --gtest_brief=1
