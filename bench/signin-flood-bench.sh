#!/usr/bin/env bash
# A manager's member save alone and under a flood of locked sign-ins (24
# clients, each on its own loopback address, signing a locked login in as
# fast as the server answers), on the stand-in with a demo of 2,000 members.
# Goal: the save's median under the flood within 3 times its median alone;
# the script exits non-zero on a miss (bench/signin_flood.py). Not run by CI;
# build a release tree first (any tree with vantor-server will do):
#   bench/signin-flood-bench.sh [build-dir=build-rel]
# BENCH_SAVES (default 200) and BENCH_FLOODERS (default 24) change the sizes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/standin-server.sh"
build="${1:-$here/build-rel}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-signin-flood}"
port="${VANTOR_BENCH_PORT:-8411}"
[ -x "$bin/vantor-server" ] || { echo "no $bin/vantor-server: build the tree first" >&2; exit 1; }
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "note: $build is not a release build; the figures are not the ones to write down" >&2
fi
# A fresh database each run: the flood's rows and the save's versions start from the demo.
standin_start_demo "$bin" "$work" signin-flood "$port" 2000
echo "sign-in flood benchmark, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$here/bench/signin_flood.py" --port "$port" --account bench --deployment "$deploy" --database "$database" \
  --saves "${BENCH_SAVES:-200}" --flooders "${BENCH_FLOODERS:-24}"
