#!/usr/bin/env bash
# Clients that pipeline and never read (not run by CI): 16 of them, each
# sending 500-row member pages as fast as the server's socket takes them,
# then 16 sending calls without a session, beside one client that reads.
# Goals (bench/non_reading_clients.py): the server's memory flat once the
# connections are held back, within their bounds, and the reading client
# answered throughout; exits non-zero on a miss. Any tree with vantor-server:
#   bench/non-reading-clients-bench.sh [build-dir=build-rel]
# BENCH_PIPELINERS (default 16) and BENCH_SECONDS (default 20) change the sizes;
# BENCH_MODES="--documents --rcvbuf-kb 64" pipelines the whole documents' list
# instead, from clients whose small window leaves the answers with the server.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/standin-server.sh"
build="${1:-$here/build-rel}"
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-non-reading}"
port="${VANTOR_BENCH_PORT:-8431}"
[ -x "$bin/vantor-server" ] || { echo "no $bin/vantor-server: build the tree first" >&2; exit 1; }
# A sanitizer build's allocator keeps what is freed for a while: off, so
# that the memory read is what the server holds.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=0}"
standin_start_demo "$bin" "$work" non-reading "$port" 2000
echo "non-reading clients bench, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
modes=("" --unsigned)
[ -n "${BENCH_MODES:-}" ] && modes=("$BENCH_MODES")  # one run, its words the arguments
for mode in "${modes[@]}"; do
  python3 "$here/bench/non_reading_clients.py" --port "$port" --account bench --deployment "$deploy" --server-pid "$server" \
    --pipeliners "${BENCH_PIPELINERS:-16}" --seconds "${BENCH_SECONDS:-20}" $mode || status=1
done
exit "$status"
