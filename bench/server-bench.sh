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
# Each rate is the median and worst of five measures (BENCH_RUNS), every
# list counted exactly; goals: 1,500 pages a second of one core at 100,000
# members, a ratio of at most 2. The script exits non-zero on a miss.
#   bench/server-bench.sh [build-dir=build-rel]
# VANTOR_BENCH_SECONDS (default 2) is the length of each measure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/standin-server.sh"
build="${1:-$here/build-rel}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-server}"
seconds="${VANTOR_BENCH_SECONDS:-2}"
runs="${BENCH_RUNS:-5}"
failed=0
port="${VANTOR_BENCH_PORT:-8311}"
mkdir -p "$work"
deploy="$work/deployment.ini"
standin_deployment "$deploy"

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
  standin_wait "$server" "$port" "$work/server.log" 3600
}

# The clients keep off the server's cores when there are enough.
clients=()
[ "$(nproc)" -ge 8 ] && clients=(taskset -c 4-7)
# The members a list of every member holds: those stored, not disabled
# (the demo adds its own to the ones asked for), read from the file.
stored_members() {
  python3 - "$work/bench-$1.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
print(db.execute('SELECT COUNT(*) FROM "Member" m JOIN "Entity" e ON e."Id" = m."Id" WHERE e."Disabled" = 0').fetchone()[0])
PY
}

# measure <members> [options and figures]: the server's figures, its list
# counted against the members stored; a miss marks the run failed.
measure() {
  local members
  members="$(stored_members "$1")"
  shift
  "${clients[@]}" python3 "$here/bench/server_bench.py" --port "$port" --account bench --deployment "$deploy" --seconds "$seconds" \
    --runs "$runs" --members "$members" --server-pid "$server" "$@" || failed=1
}

echo "vantor-server benchmark, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $runs measures of $seconds s per figure"
for members in 10000 1000000; do
  [ -f "$work/bench-$members.db" ] || { echo "making the database of $members members..."; start_server 0 "$members"; stop_server; }
done
# A database made by an older server gets what this one keeps beside the
# tables (the members' list table) at its first opening here, before the
# server answers: that time is not in the figures.

start_server 0 100000
measure 100000 --label "1 core" --goal-pages 1500 get page
measure 100000 --label "1 core" latency
stop_server

start_server 0-3 100000
measure 100000 --label "4 cores" get page
stop_server

deep="$work/deep-pages.txt"
: >"$deep"
for members in 10000 1000000; do
  start_server 0 "$members"
  measure "$members" --label "1 core, $members members" page >"$work/part.txt"
  tee -a "$deep" <"$work/part.txt"
  stop_server
done
for members in 10000 100000 1000000; do
  echo "database of $members members: $(stat -c %s "$work/bench-$members.db" | awk '{printf "%.1f", $1 / 1e6}') MB"
done
# A page deep in 1,000,000 members against one in 10,000: the server's CPU per page.
python3 - "$deep" <<'PY' || failed=1
import re, sys
cpu = {}
for line in open(sys.argv[1]):
    m = re.match(r"1 core, (\d+) members: 50-row pages, (.*?) \(\d+ rows\): .*server CPU median ([0-9.]+) ms", line)
    if m:
        cpu[(m.group(2), int(m.group(1)))] = float(m.group(3))
over = []
names = list(dict.fromkeys(k[0] for k in cpu))
for name in names:
    small, big = cpu.get((name, 10000)), cpu.get((name, 1000000))
    if small and big:
        ratio = big / small
        print(f"1,000,000 against 10,000 members, {name}: {big:.3f} / {small:.3f} ms = {ratio:.2f} (goal: at most 2: {'ok' if ratio <= 2 else 'OVER'})")
        if ratio > 2:
            over.append(name)
    else:
        over.append(name)
        print(f"1,000,000 against 10,000 members, {name}: not measured")
if not names:
    print("FAILED: no deep-page figures to compare")
for name in over:
    print(f"FAILED: the ratio of {name}")
sys.exit(1 if over or not names else 0)
PY
exit "$failed"
