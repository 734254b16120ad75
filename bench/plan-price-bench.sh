#!/usr/bin/env bash
# A plan's new price carried to 100,000 quotas by the plan editor's batch
# update against an in-process stand-in: the batch's time and the GUI
# thread's longest hold meanwhile. Prints ms figures; use a release build.
#   bench/plan-price-bench.sh [build-dir] [quotas=100000] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-plan-price}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy" >/dev/null
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_plan_price
bench_exec "$build/bin/bench_plan_price" "${2:-100000}" "${3:-5}"
