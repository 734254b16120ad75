#!/usr/bin/env bash
# The point of sale's catalogue and lines (not run by CI): 5,000 products in
# 100 groups handed to the product picker until the first group's buttons are
# painted, a group switch until its buttons are painted, and a line added to a
# 300-line document with its recalculation. No server: the catalogue is the
# answer as the picker receives it. Prints the median and the worst of each.
#   bench/pos-catalogue.sh [build-dir] [runs=9]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-pos-catalogue}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_pos_catalogue
bench_exec "$build/bin/bench_pos_catalogue" "${2:-9}"
