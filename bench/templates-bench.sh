#!/usr/bin/env bash
# The SMS templates' list with 2,000 templates, offscreen, against the
# stand-in (not run by CI). Goals: the list painted within 100 ms of the
# answer, an editor opened from a row within 50 ms. Prints the figures:
#   bench/templates-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_templates
QT_QPA_PLATFORM=offscreen bench_exec "$build/bin/bench_templates" --gtest_brief=1
