# Sourced by the GUI benchmarks: makes the release tree when missing, builds
# one benchmark target in it (through the shared compiler cache), warns when
# the tree is not a release one, and sets the offscreen platform.
#   source "$(dirname "$0")/bench-build.sh"; bench_build "$build" bench_target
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
