#!/usr/bin/env bash
# Start-up and sign-in of Vantor against the local stand-in server (not run by
# CI). Each run is a fresh process on the offscreen platform:
#   start-up: from just before the process starts to the login layer's first paint;
#   sign-in:  from "ENTRAR" to the workspace's first paint.
# Prints every run, then the median and the worst of each (five runs at
# least); exits non-zero when a run prints no time or the sign-in's median
# is over its goal of 100 ms (the start-up's goal is a ratio to an empty
# window: bench/startup-bench.sh).
#   bench/shell-bench.sh [build-dir=build-rel] [runs=9]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
runs="${2:-9}"
(( runs >= 5 )) || runs=5
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-shell}"
rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
port="${VANTOR_BENCH_PORT:-8331}"
log="$work/server.log"
"$bin/vantor-server" --demo --database "$work/demo.db" --port "$port" --account DEMO --deployment "$deploy" \
  --no-report >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do grep -q 'Demo logins' "$log" && break; sleep 0.1; done
password="$(sed -n 's|^Demo logins (password "\(.*\)"):$|\1|p' "$log" | head -n1)"
vantor=("$bin/Vantor" --host 127.0.0.1 --port "$port" --protocol http --account DEMO)
now() { date +%s%3N; }
# A first run writes the settings file and the caches a real start finds.
echo "$password" | "${vantor[@]}" --sign-in gestor@demo.vantor --quit-after-sign-in >/dev/null 2>&1 || true

startup=()
signin=()
for i in $(seq 1 "$runs"); do
  t0=$(now)
  painted=$("${vantor[@]}" --quit-after-first-paint 2>/dev/null | sed -n 's/^login-layer-painted //p')
  [[ -n "$painted" ]] || { echo "FAILED: run $i printed no first paint" >&2; exit 1; }
  startup+=($((painted - t0)))
  out=$(echo "$password" | "${vantor[@]}" --sign-in gestor@demo.vantor --quit-after-sign-in 2>/dev/null)
  started=$(sed -n 's/^sign-in-started //p' <<<"$out")
  shown=$(sed -n 's/^workspace-shown //p' <<<"$out")
  [[ -n "$started" && -n "$shown" ]] || { echo "FAILED: run $i's sign-in did not reach the workspace" >&2; exit 1; }
  signin+=($((shown - started)))
  echo "run $i: start-up ${startup[-1]} ms, sign-in ${signin[-1]} ms"
done
# summary <name> <goal ms, 0 for none> <times...>: sets FAILED when the median is over the goal.
failed=0
summary() {
  local name="$1" goal="$2"
  shift 2
  local sorted
  sorted=($(printf '%s\n' "$@" | sort -n))
  local n=${#sorted[@]}
  local median
  if ((n % 2)); then median=${sorted[n / 2]}; else median=$(((sorted[n / 2 - 1] + sorted[n / 2]) / 2)); fi
  local verdict="no goal"
  if ((goal > 0)); then
    if ((median <= goal)); then verdict="goal $goal ms: ok"; else verdict="goal $goal ms: OVER"; failed=1; fi
  fi
  echo "$name: median $median ms, worst ${sorted[n - 1]} ms ($n runs; $verdict)"
}
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
summary "start-up (process start to login layer painted)" 0 "${startup[@]}"
summary "sign-in (ENTRAR to workspace painted)" 100 "${signin[@]}"
exit "$failed"
