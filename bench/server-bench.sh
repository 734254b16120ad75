#!/usr/bin/env bash
# Benchmark of the stand-in server (not run by CI): grows a demo database to
# 100,000 members once, starts the server pinned to one core and measures
# requests per second of member gets and 50-row member pages.
#   bench/server-bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-server}"
mkdir -p "$work"
deploy="$work/deployment.ini"
if [ ! -f "$deploy" ]; then
  umask 077
  printf '[Deployment]\nTransportPasswordPrefix=Bench_\nPasswordSalt=BenchSaltBenchSaltBenchSaltBench\nDefaultApiHost=api.vantor.invalid\n' >"$deploy"
fi
port="${VANTOR_BENCH_PORT:-8311}"
taskset -c 0 "$bin/vantor-server" --database "$work/bench.db" --demo-members 100000 --port "$port" \
  --account bench --deployment "$deploy" --no-report &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do
  if python3 - "$port" <<'P' 2>/dev/null; then break; fi
import socket, sys
socket.create_connection(("127.0.0.1", int(sys.argv[1])), 1).close()
P
  sleep 1
done
python3 "$here/bench/server_bench.py" --port "$port" --account bench --deployment "$deploy" --seconds "${VANTOR_BENCH_SECONDS:-10}"
