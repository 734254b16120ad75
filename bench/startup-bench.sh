#!/usr/bin/env bash
# Start-up of Vantor against an empty Qt window (not run by CI).
#   bench/startup-bench.sh [build-dir] [pairs]
# Builds the floor program (bench/startup-floor: an empty 1366x768 main
# window that ends on its first paint) into <build-dir>/startup-floor with
# the build's own compiler and build type, starts the stand-in server, and
# then, on the offscreen platform and on a virtual X screen (Xvfb), runs the
# floor and `Vantor --quit-after-first-paint` in turn, <pairs> times each
# (default 11). Every run is a fresh process; per run it takes
#   paint: from just before the process starts to its first paint (the
#          program's login layer), as printed by the process;
#   exit:  from just before the start to the end of the process;
#   cpu:   user + system time of the process.
# It prints every pair, then the medians, the worsts and Vantor's ratio to
# the floor (goal: 1.5 for the first paint, on the medians).
# For reference each pair also runs the floor with one line of text (a
# QLabel: fonts found, loaded and shaped), and its ratio is printed too.
# Last, the scripted sign-in (offscreen): from "ENTRAR" to the workspace's
# first paint, median and worst of <pairs> runs (goal 100 ms on the median).
# The script exits non-zero when a goal is missed; <pairs> is five at least.
# VANTOR_BENCH_PROGRAM names another build of the program to time (default
# <build-dir>/bin/Vantor); VANTOR_BENCH_DISPLAY picks the X display number (default 93);
# VANTOR_BENCH_PLATFORMS="offscreen xcb" picks the platforms.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build-rel}" && pwd)"
pairs="${2:-11}"
(( pairs >= 5 )) || pairs=5
failed=0
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-startup}"
display="${VANTOR_BENCH_DISPLAY:-93}"
platforms="${VANTOR_BENCH_PLATFORMS:-offscreen xcb}"

# The floor, built like the program.
cache() { sed -n "s|^$1:[A-Z]*=||p" "$build/CMakeCache.txt"; }
floor_build="$build/startup-floor"
cmake -S "$here/bench/startup-floor" -B "$floor_build" -G Ninja \
  -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
  -DCMAKE_CXX_FLAGS="$(cache CMAKE_CXX_FLAGS)" >/dev/null
cmake --build "$floor_build" >/dev/null
floor="$floor_build/startup-floor"
floor_text="$floor_build/startup-floor-text"

rm -rf "$work"
mkdir -p "$work/config" "$work/data" "$work/cache"
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
port="${VANTOR_BENCH_PORT:-8332}"
log="$work/server.log"
"$bin/vantor-server" --demo --database "$work/demo.db" --port "$port" --account DEMO --deployment "$deploy" \
  --no-report >"$log" 2>&1 &
server=$!
xvfb=""
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}
trap cleanup EXIT
for _ in $(seq 1 600); do grep -q 'Demo logins' "$log" && break; sleep 0.1; done
password="$(sed -n 's|^Demo logins (password "\(.*\)"):$|\1|p' "$log" | head -n1)"
vantor=("${VANTOR_BENCH_PROGRAM:-$bin/Vantor}" --host 127.0.0.1 --port "$port" --protocol http --account DEMO)
# A first run writes the settings file and the caches a real start finds.
echo "$password" | QT_QPA_PLATFORM=offscreen "${vantor[@]}" --sign-in gestor@demo.vantor --quit-after-sign-in \
  >/dev/null 2>&1 || true

ms_now() { local t=$EPOCHREALTIME; echo $(( ${t/./} / 1000 )); }

# run <label> <command...>: sets PAINT, EXIT and CPU (ms) of one run.
timing="$work/time.txt"
run() {
  local label="$1"
  shift
  local t0 out painted
  t0=$(ms_now)
  out=$(/usr/bin/time -f '%U %S' -o "$timing" "$@" 2>/dev/null) || {
    echo "$label failed" >&2
    exit 1
  }
  EXIT=$(($(ms_now) - t0))
  painted=$(sed -n 's/^[a-z-]*-painted //p' <<<"$out" | head -n1)
  [[ -n "$painted" ]] || {
    echo "$label printed no paint" >&2
    exit 1
  }
  PAINT=$((painted - t0))
  CPU=$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$timing")
}

median() {
  local sorted
  sorted=($(printf '%s\n' "$@" | sort -n))
  local n=${#sorted[@]}
  if ((n % 2)); then echo "${sorted[n / 2]}"; else echo $(((sorted[n / 2 - 1] + sorted[n / 2]) / 2)); fi
}
worst() { printf '%s\n' "$@" | sort -n | tail -n1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
# within <value> <goal>: 0 when the value is a number not over the goal.
within() { awk -v v="$1" -v g="$2" 'BEGIN { exit !(v != "-" && v + 0 <= g + 0) }'; }

echo "load before the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
for platform in $platforms; do
  if [[ "$platform" == xcb ]]; then
    if [[ -z "$xvfb" ]]; then
      Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
      xvfb=$!
      for _ in $(seq 1 100); do [[ -S "/tmp/.X11-unix/X$display" ]] && break; sleep 0.05; done
    fi
    export DISPLAY=":$display"
  fi
  export QT_QPA_PLATFORM="$platform"
  # One untimed run of each, so that both start from the same warm caches.
  run floor "$floor"
  run floor-text "$floor_text"
  run vantor "${vantor[@]}" --quit-after-first-paint
  fp=() fe=() fc=() vp=() ve=() vc=() tp=()
  for i in $(seq 1 "$pairs"); do
    run floor "$floor"
    fp+=("$PAINT") fe+=("$EXIT") fc+=("$CPU")
    run floor-text "$floor_text"
    tp+=("$PAINT")
    run vantor "${vantor[@]}" --quit-after-first-paint
    vp+=("$PAINT") ve+=("$EXIT") vc+=("$CPU")
    echo "$platform pair $i: floor paint ${fp[-1]} exit ${fe[-1]} cpu ${fc[-1]} ms;" \
      "Vantor paint ${vp[-1]} exit ${ve[-1]} cpu ${vc[-1]} ms; floor with text paint ${tp[-1]} ms"
  done
  mfp=$(median "${fp[@]}") mfe=$(median "${fe[@]}") mfc=$(median "${fc[@]}")
  mvp=$(median "${vp[@]}") mve=$(median "${ve[@]}") mvc=$(median "${vc[@]}")
  mtp=$(median "${tp[@]}")
  echo "$platform, median of $pairs pairs (worst in brackets):"
  paint_ratio=$(ratio "$mvp" "$mfp")
  verdict=ok
  within "$paint_ratio" 1.5 || { verdict=OVER; failed=1; }
  echo "  to first paint:     floor $mfp ms ($(worst "${fp[@]}")), Vantor $mvp ms ($(worst "${vp[@]}")), ratio $paint_ratio (goal 1.5: $verdict)"
  echo "  (floor with one line of text: $mtp ms, ratio $(ratio "$mtp" "$mfp") to the floor)"
  echo "  start to exit:      floor $mfe ms ($(worst "${fe[@]}")), Vantor $mve ms ($(worst "${ve[@]}")), ratio $(ratio "$mve" "$mfe")"
  echo "  cpu (user+system):  floor $mfc ms ($(worst "${fc[@]}")), Vantor $mvc ms ($(worst "${vc[@]}")), ratio $(ratio "$mvc" "$mfc")"
done

export QT_QPA_PLATFORM=offscreen
signin=()
for i in $(seq 1 "$pairs"); do
  out=$(echo "$password" | "${vantor[@]}" --sign-in gestor@demo.vantor --quit-after-sign-in 2>/dev/null)
  started=$(sed -n 's/^sign-in-started //p' <<<"$out")
  shown=$(sed -n 's/^workspace-shown //p' <<<"$out")
  [[ -n "$started" && -n "$shown" ]] || {
    echo "sign-in failed" >&2
    exit 1
  }
  signin+=($((shown - started)))
done
msignin=$(median "${signin[@]}")
verdict=ok
within "$msignin" 100 || { verdict=OVER; failed=1; }
echo "sign-in (ENTRAR to workspace painted, offscreen): median $msignin ms, worst $(worst "${signin[@]}") ms of $pairs (goal 100 ms: $verdict): ${signin[*]}"
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
