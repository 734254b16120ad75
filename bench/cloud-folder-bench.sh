#!/usr/bin/env bash
# The cloud folder's listing against the loopback cloud-storage stand-in with
# an account of 200 club folders and 5,000 member folders (not run by CI):
# one member's section as the panel lists it (goal: within 1 s) beside the
# whole root listed recursively. Build a release tree first (it is built
# here when missing):
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
#   bench/cloud-folder-bench.sh [build-dir=build-rel] [clubs=200] [members=5000] [runs=5]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_cloud_folder
bench_exec "$build/bin/bench_cloud_folder" "${2:-200}" "${3:-5000}" "${4:-5}"
