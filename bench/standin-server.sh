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
