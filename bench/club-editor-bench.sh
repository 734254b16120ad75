#!/usr/bin/env bash
# The clubs of a company of 200 (not run by CI): the club list painted after
# its answer (goal 200 ms) and a club with a 1 MB logo opened and painted
# (goal 300 ms).
#   bench/club-editor-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_club_editor
bench_exec "$build/bin/bench_club_editor" --gtest_brief=1
