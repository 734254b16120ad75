#!/usr/bin/env bash
# The trainer's client wallet with 100,000 members on the stand-in (in
# process): a page of 50 and its count at the first, a middle and the last
# page, by follow-up state and by tag, the grid painted after the answer, and
# 1,000 members handed over (not run by CI). Build a release tree first (it
# is built here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/wallet-bench.sh [build-dir=build-rel]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_member_wallet
bench_exec "$build/bin/bench_member_wallet" --gtest_brief=1
