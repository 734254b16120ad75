# Sourced by the GUI benchmarks: makes the release tree when missing, builds
# one benchmark target in it (through the shared compiler cache), warns when
# the tree is not a release one, and sets the offscreen platform.
#   source "$(dirname "$0")/bench-build.sh"; bench_build "$build" bench_target
#   bench_exec "$build/bin/bench_target" [args]
bench_build() {
  local build="$1" target="$2"
  local here
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    VANTOR_BUILD_JOBS="${VANTOR_BUILD_JOBS:-3}" "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTOR_BUILD_TESTS=ON
  fi
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  cmake --build "$build" --target "$target" --parallel "${VANTOR_BUILD_JOBS:-3}" >/dev/null
  if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then
    echo "note: $build is not a release build; the figures are not the ones to write down" >&2
  fi
  export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
}

# Runs a benchmark on the cores of BENCH_CORES (by default one, the
# machine's last: the goals are set for one core, server and program
# together; BENCH_CORES=all leaves it unpinned), after a line with the cores
# and the load it runs at. Its exit status is the benchmark's: non-zero when
# a figure misses its goal or a count is short.
bench_exec() {
  local cores="${BENCH_CORES:-$(( $(nproc) - 1 ))}"
  echo "bench: $(basename "$1") on core(s) $cores of $(nproc), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  if [ "$cores" = "all" ]; then
    exec "$@"
  fi
  exec taskset -c "$cores" "$@"
}

# bench_exec without replacing the script (which has more to do after it):
# the benchmark's exit status is returned.
bench_run() {
  ( bench_exec "$@" )
}
