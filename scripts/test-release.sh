#!/usr/bin/env bash
# Installs what is missing, builds everything as scripts/run.sh builds the
# program (RelWithDebInfo, -O2, no sanitizers, GCC) with the tests, in a
# folder of its own, and runs every test suite. A test whose verdict depends
# on the build type fails here or in scripts/test.sh.
#   scripts/test-release.sh [extra ctest options...]
# VANTOR_TEST_RELEASE_BUILD_DIR picks the folder (default build-release-test),
# VANTOR_TEST_JOBS the suites run at once, VANTOR_TEST_CC/VANTOR_TEST_CXX
# another compiler.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${VANTOR_TEST_RELEASE_BUILD_DIR:-$here/build-release-test}"
cc="${VANTOR_TEST_CC:-gcc}"
cxx="${VANTOR_TEST_CXX:-g++}"
# The run command's flags; the project's libraries shared, as in the test
# build, so that each is linked once and not into every test program.
"$here/scripts/build.sh" "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=OFF -DVANTOR_BUILD_TESTS=ON -DVANTOR_SHARED_LIBS=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

# VANTOR_TEST_BUILD_ONLY=1: stop here (scripts/test-days.sh runs the suites itself).
[ -z "${VANTOR_TEST_BUILD_ONLY:-}" ] || exit 0
export QT_QPA_PLATFORM=offscreen
jobs="${VANTOR_TEST_JOBS:-$(( $(nproc) * 2 ))}"
exec "$here/scripts/run-suites.sh" "$build" "$jobs" "$@"
