#!/usr/bin/env bash
# The member search with a big demo company (not run by CI): a stand-in with
# that many members starts in the benchmark's process; it prints how long a
# page takes from its answer to the painted grid, and the longest pause of the
# GUI thread while a search runs per keystroke.
#   bench/member-search-bench.sh [build-dir] [members=100000] [runs=7]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-member-search}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_member_search
bench_exec "$build/bin/bench_member_search" "${2:-100000}" "${3:-7}"
