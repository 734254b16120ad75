#!/usr/bin/env bash
# Soak of the stand-in server (not run by CI; build it as Release first):
# a fresh demo database, N clients at full speed for M minutes (see
# server_soak.py for the mix and the figures), then the server is stopped
# with SIGTERM and the file's integrity checked; exits non-zero when the
# soak's conditions or the check fail.
#   bench/server-soak.sh [build-dir=build-rel]
# VANTOR_SOAK_CLIENTS (default 24), VANTOR_SOAK_MINUTES (default 30).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/standin-server.sh"
build="${1:-$here/build-rel}"
work="${VANTOR_SOAK_DIR:-$build/soak-server}"
port="${VANTOR_SOAK_PORT:-8321}"
rm -rf "$work"
mkdir -p "$work"
deploy="$work/deployment.ini"
standin_deployment "$deploy"
db="$work/soak.db"
"$build/bin/vantor-server" --database "$db" --port "$port" --account bench --deployment "$deploy" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
standin_wait "$server" "$port" "$work/server.log"
echo "vantor-server soak, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
python3 "$here/bench/server_soak.py" --port "$port" --deployment "$deploy" --server-pid "$server" --database "$db" \
  --clients "${VANTOR_SOAK_CLIENTS:-24}" --minutes "${VANTOR_SOAK_MINUTES:-30}" || status=$?
kill -TERM "$server"
wait "$server" || true
trap - EXIT
python3 - "$db" <<'PY' || status=1
import sqlite3, sys
result = sqlite3.connect(sys.argv[1]).execute("PRAGMA integrity_check").fetchone()[0]
print("integrity after SIGTERM:", result)
sys.exit(0 if result == "ok" else 1)
PY
exit "$status"
