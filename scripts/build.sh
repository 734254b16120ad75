#!/usr/bin/env bash
# Configures and builds the project into a build folder.
#   scripts/build.sh <build-dir> [extra cmake options...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?build folder}"
shift
# A folder configured with another compiler than the one asked for starts
# afresh: CMake would drop its cache on the change, and the options with it.
cxx=""
for a in "$@"; do
  case "$a" in -DCMAKE_CXX_COMPILER=*) cxx="${a#*=}" ;; esac
done
if [ -n "$cxx" ] && [ -f "$build/CMakeCache.txt" ]; then
  cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
  if [ "$(readlink -f "$cached")" != "$(readlink -f "$(command -v "$cxx")")" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
fi
# Let clones in other folders share the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
export CCACHE_NOHASHDIR=1
# Needed for the compiler cache to take builds that use precompiled headers.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$here" -B "$build" -G Ninja "$@"
# Automoc does not see a header added to a target after its last run (CMake
# 3.25 with Ninja): when the configure step rewrote a target's description,
# its moc step runs again.
find "$build" -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' -print0 |
  while IFS= read -r -d '' info; do
    autogen="$(basename "$(dirname "$info")" .dir)"
    stamp="$(dirname "$(dirname "$(dirname "$info")")")/$autogen/timestamp"
    if [[ -f "$stamp" && "$info" -nt "$stamp" ]]; then rm -f "$stamp"; fi
  done
jobs="${VANTOR_BUILD_JOBS:-$(nproc)}"
cmake --build "$build" --parallel "$jobs"
