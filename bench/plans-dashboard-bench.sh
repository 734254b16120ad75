#!/usr/bin/env bash
# The plans and assessments tab over 100,000 members, each with a workout
# plan, a physical assessment, a meal plan and a nutrition assessment,
# against the stand-in (not run by CI): each coverage query and the
# registered-by-staff query asked to answered (goal 500 ms), the tab painted
# from the answers (goal 200 ms). Build a release tree first (it
# is configured here when missing):
#   bench/plans-dashboard-bench.sh [build-dir=build-rel] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-5}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_plans_dashboard
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DASHBOARD_BENCH_RUNS="$runs" bench_exec "$build/bin/bench_plans_dashboard"
