#!/usr/bin/env bash
# Benchmark of the stand-in server (not run by CI; build it as Release
# first). Makes demo databases of 10,000, 100,000 and 1,000,000 members once
# (the last takes minutes), then prints, with 8 keep-alive clients:
#   - member Get/s and 50-row pages/s (empty filter, a name text, a club),
#     the server on 1 core and on 4 cores (taskset);
#   - the time of a page at 10,000 and at 1,000,000 members (1 core), and
#     the ratio of the server's CPU per page between the two, and the size
#     of each database;
#   - the time of a Get alone and while the report server lays out
#     documents of a megabyte of text.
# The server is on cores 0 (or 0-3), the clients on 4-7 when there are 8.
#   bench/server-bench.sh [build-dir]
# VANTOR_BENCH_SECONDS (default 10) is the length of each measure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-server}"
seconds="${VANTOR_BENCH_SECONDS:-10}"
port="${VANTOR_BENCH_PORT:-8311}"
mkdir -p "$work"
deploy="$work/deployment.ini"
if [ ! -f "$deploy" ]; then
  (umask 077
   printf '[Deployment]\nTransportPasswordPrefix=Bench_\nPasswordSalt=BenchSaltBenchSaltBenchSaltBench\nDefaultApiHost=api.vantor.invalid\n' >"$deploy")
fi

server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  fi
}
trap stop_server EXIT

# start_server <cores> <members>: the server on those cores with that database
# (made, with its demo company, on first use).
start_server() {
  local cores="$1" members="$2"
  taskset -c "$cores" "$bin/vantor-server" --database "$work/bench-$members.db" --demo-members "$members" \
    --port "$port" --account bench --deployment "$deploy" >"$work/server.log" 2>&1 &
  server=$!
  for _ in $(seq 1 3600); do
    if python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1).close()" "$port" 2>/dev/null; then
      return 0
    fi
    kill -0 "$server" 2>/dev/null || { cat "$work/server.log"; exit 1; }
    sleep 1
  done
  echo "the server did not start" >&2
  exit 1
}

# The clients keep off the server's cores when there are enough.
clients=()
[ "$(nproc)" -ge 8 ] && clients=(taskset -c 4-7)
measure() {
  "${clients[@]}" python3 "$here/bench/server_bench.py" --port "$port" --account bench --deployment "$deploy" --seconds "$seconds" \
    --server-pid "$server" "$@"
}

echo "vantor-server benchmark, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $seconds s per figure"
for members in 10000 1000000; do
  [ -f "$work/bench-$members.db" ] || { echo "making the database of $members members..."; start_server 0 "$members"; stop_server; }
done
# A database made by an older server gets what this one keeps beside the
# tables (the members' list table) at its first opening here, before the
# server answers: that time is not in the figures.

start_server 0 100000
measure --label "1 core" get page
measure --label "1 core" latency
stop_server

start_server 0-3 100000
measure --label "4 cores" get page
stop_server

deep="$work/deep-pages.txt"
: >"$deep"
for members in 10000 1000000; do
  start_server 0 "$members"
  measure --label "1 core, $members members" page | tee -a "$deep"
  stop_server
done
for members in 10000 100000 1000000; do
  echo "database of $members members: $(stat -c %s "$work/bench-$members.db" | awk '{printf "%.1f", $1 / 1e6}') MB"
done
# A page deep in 1,000,000 members against one in 10,000: the server's CPU per page.
python3 - "$deep" <<'PY'
import re, sys
cpu = {}
for line in open(sys.argv[1]):
    m = re.match(r"1 core, (\d+) members: 50-row pages, (.*?): .*server CPU ([0-9.]+) ms", line)
    if m:
        cpu[(m.group(2), int(m.group(1)))] = float(m.group(3))
for name in dict.fromkeys(k[0] for k in cpu):
    small, big = cpu.get((name, 10000)), cpu.get((name, 1000000))
    if small and big:
        print(f"1,000,000 against 10,000 members, {name}: {big:.3f} / {small:.3f} ms = {big / small:.2f} (goal: at most 2)")
PY
