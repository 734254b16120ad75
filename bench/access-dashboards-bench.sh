#!/usr/bin/env bash
# The access tab and its detail screens over a year of 2,000,000 passages of
# 20,000 members against the stand-in, offscreen (not run by CI): the
# summary, a month's entries per day, the 744 hourly bars, the absences and
# the weekly averages. Build a release tree first (it is configured here
# when missing):
#   bench/access-dashboards-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_access_dashboards
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" bench_exec "$build/bin/bench_access_dashboards"
