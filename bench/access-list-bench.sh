#!/usr/bin/env bash
# The access list of 200,000 passages of a month against the stand-in,
# offscreen (not run by CI): the server's answer, the first rows painted, a
# name filter and a sort, and the access program's card reads a second.
# Build a release tree first (it is configured here when missing):
#   bench/access-list-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_access_list
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" bench_exec "$build/bin/bench_access_list"
