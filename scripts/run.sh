#!/usr/bin/env bash
# Installs what is missing, builds, and starts the system on this machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${VANTOR_BUILD_DIR:-$here/build}"
"$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=OFF -DVANTOR_BUILD_TESTS=OFF
bin="$build/bin"

# Deployment secrets of this machine: made once, shared by the server and the client.
deploy="$bin/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under a virtual X server."
  exec xvfb-run -a "$0" "$@"
fi

# The stand-in server keeps its demo database and folders in the run folder.
run="${VANTOR_RUN_DIR:-$build/run}"
port="${VANTOR_SERVER_PORT:-8211}"
mkdir -p "$run/update" "$run/files" "$run/outbox"
if [ -x "$bin/vantor-server" ]; then
  "$bin/vantor-server" --demo --database "$run/vantor-demo.db" --port "$port" --account demo \
    --deployment "$deploy" --update-folder "$run/update" --files-folder "$run/files" --outbox "$run/outbox" &
  server=$!
  trap 'kill $server 2>/dev/null || true' EXIT
  echo "Server: http://127.0.0.1:$port (account demo, protocol http)."
  echo "Mail the server sends (password-recovery PINs, new credentials): $run/outbox"
fi
if [ -x "$bin/Vantor" ]; then
  "$bin/Vantor" "$@"
elif [ -n "${server:-}" ]; then
  echo "The back office is not built yet; the server runs until Ctrl+C."
  wait "$server"
else
  echo "Built: $(ls "$bin" | tr '\n' ' ')"
  echo "The application server and the back office are not built yet; nothing to start."
fi
