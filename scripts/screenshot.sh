#!/usr/bin/env bash
# Pictures of scripts/run.sh on a virtual X screen (1366x768): the login
# layer at start, and the workspace after a scripted sign-in of the demo
# manager.
#   scripts/screenshot.sh [build-dir]
# Pictures: <build-dir>/screenshots/run-login.png and run-workspace.png.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || echo "${1:-$here/build}")"
out="$build/screenshots"
work="$out/.work"
rm -rf "$work"
mkdir -p "$work/fb"

# A display nobody uses.
number=90
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1366x768x24 -fbdir "$work/fb" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  if [ -n "$app" ]; then kill -- "-$app" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$number"
for _ in $(seq 1 100); do [ -e "$work/fb/Xvfb_screen0" ] && break; sleep 0.1; done

export VANTOR_BUILD_DIR="$build" VANTOR_RUN_DIR="$work/run" VANTOR_SERVER_PORT="${VANTOR_SERVER_PORT:-8231}"
# Sanitizer builds report the leaks of a program that is killed; not this script's concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# Runs scripts/run.sh with the given arguments until its output holds aLine,
# then takes the picture and ends it.
picture() {
  local line="$1" file="$2" input="$3"
  shift 3
  printf '%s\n' "$input" | setsid "$here/scripts/run.sh" "$@" >"$work/run.log" 2>&1 &
  app=$!
  for _ in $(seq 1 1200); do
    grep -q "^$line " "$work/run.log" && break
    if ! kill -0 "$app" 2>/dev/null; then
      cat "$work/run.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  grep -q "^$line " "$work/run.log" || { cat "$work/run.log" >&2; exit 1; }
  sleep 1  # the pending paints reach the screen
  python3 "$here/scripts/xwd-to-png.py" "$work/fb/Xvfb_screen0" "$out/$file"
  echo "  $out/$file"
  kill -- "-$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}

picture login-layer-painted run-login.png "" --report-first-paint
password="$(sed -n 's|^Sign in with one of these logins, password "\(.*\)":$|\1|p' "$work/run.log" | head -n1)"
picture workspace-shown run-workspace.png "$password" --sign-in gestor@demo.vantor
