#!/usr/bin/env bash
# A plan's new price carried to 100,000 quotas by the plan editor's batch
# update against the stand-in: the batch's time and the GUI thread's longest
# hold meanwhile. Prints ms figures; use a release build.
#   bench/plan-price-bench.sh [build-dir] [quotas] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
cmake --build "$build" --target bench_plan_price >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_plan_price" "${2:-100000}" "${3:-3}"
