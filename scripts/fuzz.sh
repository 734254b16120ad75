#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (coverage, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build folder of their own, and runs them.
#   scripts/fuzz.sh list                 the targets
#   scripts/fuzz.sh build                builds every target
#   scripts/fuzz.sh <target> [seconds]   runs one target (default 60 s)
#   scripts/fuzz.sh all [seconds]        runs every target, VANTOR_FUZZ_PARALLEL (3) at a time
#   scripts/fuzz.sh seeds                writes the seed corpora and dictionaries (fuzz/corpus, fuzz/dict)
# New inputs go to <build>/corpus/<target>, faults to <build>/artifacts/<target>/,
# the log to <build>/logs/<target>.log; the committed corpus is only read.
# A fault found: copy its input to fuzz/crashes/<target>/<name of the fault>
# and add its case to the ordinary tests.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTOR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
jobs="${VANTOR_BUILD_JOBS:-3}"
parallel="${VANTOR_FUZZ_PARALLEL:-3}"
targets=(entity response answer ini csv frame update server atseries httphead)

usage() { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

install_clang() {
  # libFuzzer comes with Debian's clang runtime; only the fuzz build needs it.
  local missing=()
  for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_targets() {
  install_clang
  "$here/scripts/install-deps.sh"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTOR_FUZZ=ON -DVANTOR_BUILD_TESTS=OFF -DVANTOR_SANITIZE=OFF
  fi
  cmake --build "$build" --parallel "$jobs" --target "$@"
}

# Scratch files (settings files, the server's database) on a memory file
# system when there is one: writes there need not reach a disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/tests/support/lsan.supp}"

run_target() {
  local name="$1" seconds="$2"
  local work="$build/corpus/$name" artifacts="$build/artifacts/$name" log="$build/logs/$name.log"
  mkdir -p "$work" "$artifacts" "$build/logs"
  local dict=()
  [ -f "$here/fuzz/dict/$name.dict" ] && dict=("-dict=$here/fuzz/dict/$name.dict")
  local status=0
  "$build/bin/fuzz_$name" "${dict[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$here/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  summary "$name" "$log" "$status"
  return "$status"
}

# One line of figures from a log: executions, speed, coverage, corpus, time.
summary() {
  local name="$1" log="$2" status="$3"
  local runs speed cov ft corp secs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1 | cut -d' ' -f2 || true)
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || true)
  local verdict="clean"
  [ "$status" -ne 0 ] && verdict="FAULT (exit $status, see $log)"
  printf '%-9s runs=%s exec/s=%s cov=%s ft=%s corpus=%s time=%ss %s\n' \
    "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "${secs:-?}" "$verdict"
}

command="${1:-}"
[ -z "$command" ] && usage
case "$command" in
  list) printf '%s\n' "${targets[@]}" ;;
  build) build_targets fuzz_all ;;
  seeds)
    build_targets fuzz_seeds
    "$build/bin/fuzz_seeds" "$here/fuzz/corpus" "$here/fuzz/dict"
    ;;
  all)
    seconds="${2:-60}"
    build_targets fuzz_all
    export -f run_target summary
    export build here
    printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_target "$1" "$2"' _ {} "$seconds"
    ;;
  *)
    [[ " ${targets[*]} " == *" $command "* ]] || usage
    build_targets "fuzz_$command"
    run_target "$command" "${2:-60}"
    ;;
esac
