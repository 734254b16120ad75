#!/usr/bin/env bash
# The bulk-sending panel with 50,000 recipients, offscreen, and the stand-in
# scheduling 50,000 SMS in one call and delivering them in one pass (not run
# by CI). Goals: the batch added within 1 s, the recipient grid painted and
# the consent toggle applied within 200 ms each, the call within 5 s and the
# pass within 10 s. Prints the figures:
#   bench/sendpanel-bench.sh [build-dir=build]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake --build "$build" --target bench_sendpanel >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_sendpanel" --gtest_brief=1
