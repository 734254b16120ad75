# Sourced by the benchmarks that run the stand-in server:
#   source "$here/bench/standin-server.sh"
#   standin_deployment "$work/deployment.ini"
#   "$bin/vantor-server" ... --deployment "$work/deployment.ini" >"$work/server.log" 2>&1 &
#   standin_wait "$!" "$port" "$work/server.log" [tries=600] [pause=1]

# The benchmarks' deployment file, made once, readable by its owner only
# (it holds the transport's secrets).
standin_deployment() {
  local deploy="$1"
  [ -f "$deploy" ] && return 0
  (umask 077
   printf '[Deployment]\nTransportPasswordPrefix=Bench_\nPasswordSalt=BenchSaltBenchSaltBenchSaltBench\nDefaultApiHost=api.vantor.invalid\n' >"$deploy")
}

# Waits until the server of that process listens on the port; a server that
# stopped shows its log and ends the script, as does one that never listens.
standin_wait() {
  local server="$1" port="$2" log="$3" tries="${4:-600}" pause="${5:-1}"
  for _ in $(seq 1 "$tries"); do
    if python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1).close()" "$port" 2>/dev/null; then
      return 0
    fi
    kill -0 "$server" 2>/dev/null || { cat "$log"; exit 1; }
    sleep "$pause"
  done
  echo "the server did not start" >&2
  exit 1
}

# Starts the stand-in on a fresh demo database of that many members in the
# work folder (a fresh one each run: what a bench writes starts from the
# demo), with the benchmarks' deployment file there; it is stopped when the
# script ends. Sets server (its process), deploy and database.
#   standin_start_demo "$bin" "$work" NAME "$port" MEMBERS
standin_start_demo() {
  local bin="$1" work="$2" name="$3" port="$4" members="$5"
  mkdir -p "$work"
  deploy="$work/deployment.ini"
  standin_deployment "$deploy"
  database="$work/$name.db"
  rm -f "$database" "$database-wal" "$database-shm"
  "$bin/vantor-server" --database "$database" --demo-members "$members" --port "$port" --account bench --deployment "$deploy" \
    >"$work/server.log" 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
  standin_wait "$server" "$port" "$work/server.log"
}
