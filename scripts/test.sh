#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test suite.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${VANTOR_TEST_BUILD_DIR:-$here/build-test}"
# Shared project libraries (each linked once, not into every test program) and
# line tables only: sanitizer reports keep their file and line. Clang: with
# the sanitizers it compiles this code in about half the time GCC takes. The
# benchmarks, which no suite runs, are left out (scripts/test-release.sh
# builds them).
cc="${VANTOR_TEST_CC:-clang}"
cxx="${VANTOR_TEST_CXX:-clang++}"
"$here/scripts/build.sh" "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_TESTS=ON -DVANTOR_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVANTOR_BUILD_BENCHES=OFF

# A sanitizer report ends the test process with a failure.
export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
export QT_QPA_PLATFORM=offscreen
# Two suites per core: most of a suite's time is spent waiting for the stand-in
# server, a timer or a child program, not computing.
jobs="${VANTOR_TEST_JOBS:-$(( $(nproc) * 2 ))}"
# A failed suite runs once more only when its output holds LeakSanitizer's
# exit-time tracer crash; any other failure fails the run at once.
exec "$here/scripts/run-suites.sh" "$build" "$jobs"
