#!/usr/bin/env bash
# Direct debits of 20,000 paying members (not run by CI): the stand-in's
# pre-preparation, preparation and request file (checked with xmllint
# against the SEPA schema), then the wizard's list of the 20,000 lines shown
# and filtered, and the run wizard's step 2 painted with them and filtered
# through the frame. Prints the figures. Build as Release with the tests:
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=ON ...
#   bench/directdebit-bench.sh [build-dir] [members=20000]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
work="${VANTOR_BENCH_DIR:-$build/bench-directdebit}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" TMPDIR="$work"
source "$here/bench/bench-build.sh"
bench_build "$build" bench_directdebit
bench_exec "$build/bin/bench_directdebit" "${2:-20000}" "$here/tests/standards/sepa/pain.008.001.02.xsd"
