#!/usr/bin/env bash
# Where the start of Vantor spends its CPU, by phase (not run by CI).
#   bench/startup-profile.sh [build-dir] [runs]
# Starts the stand-in server, makes one sign-in (so that the settings and
# caches a real start finds exist), then records <runs> (default 5) starts of
# `Vantor --quit-after-first-paint` on the offscreen platform with
# `perf record --call-graph dwarf` and prints, per phase of the way to the
# first paint (dynamic loader, QApplication, settings and style, the main
# window, showing it, the first paint), the median share of the samples and
# its CPU milliseconds (bench/startup-phases.py). Needs perf.
# VANTOR_BENCH_PROGRAM profiles another build of the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build-rel}" && pwd)"
runs="${2:-5}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-startup-profile}"
rate=10000

rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen
port="${VANTOR_BENCH_PORT:-8333}"
log="$work/server.log"
"$bin/vantor-server" --demo --database "$work/demo.db" --port "$port" --account DEMO --deployment "$deploy" \
  --no-report >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do grep -q 'Demo logins' "$log" && break; sleep 0.1; done
password="$(sed -n 's|^Demo logins (password "\(.*\)"):$|\1|p' "$log" | head -n1)"
vantor=("${VANTOR_BENCH_PROGRAM:-$bin/Vantor}" --host 127.0.0.1 --port "$port" --protocol http --account DEMO)
echo "$password" | "${vantor[@]}" --sign-in gestor@demo.vantor --quit-after-sign-in >/dev/null 2>&1 || true
"${vantor[@]}" --quit-after-first-paint >/dev/null 2>&1

echo "load before the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
scripts=()
for i in $(seq 1 "$runs"); do
  perf record -q -F "$rate" --call-graph dwarf,16384 -o "$work/perf$i.data" -- \
    "${vantor[@]}" --quit-after-first-paint >/dev/null 2>&1
  perf script -i "$work/perf$i.data" >"$work/perf$i.txt" 2>/dev/null
  rm -f "$work/perf$i.data"
  scripts+=("$work/perf$i.txt")
done
python3 "$here/bench/startup-phases.py" "$rate" "${scripts[@]}"
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
