#!/usr/bin/env bash
# Checks scripts/run-suites.sh on small CTest projects whose tests fail on
# purpose: only LeakSanitizer's tracer crash earns a second run.
set -euo pipefail
script="${1:?run-suites.sh}"
work="${2:?work folder}"
rm -rf "$work"
mkdir -p "$work"
failures=0

# project NAME then pairs "TESTNAME" "SHELL COMMAND"; each test appends its name
# to runs.txt whenever it runs.
project() {
  local dir="$work/$1"
  shift
  mkdir -p "$dir"
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(p NONE)'
    echo 'enable_testing()'
    while [ $# -gt 0 ]; do
      echo "add_test(NAME \"$1\" COMMAND sh -c \"echo $1 >> $dir/runs.txt; $2\")"
      shift 2
    done
  } > "$dir/CMakeLists.txt"
  cmake -S "$dir" -B "$dir/b" -G Ninja > /dev/null
}

# expect NAME WANTED-STATUS(0|fail) RUNS-OF-NAMED-TEST TEST [TEXT-IN-OUTPUT]
expect() {
  local dir="$work/$1" status=0
  "$script" "$dir/b" 2 > "$dir/out.txt" 2>&1 || status=$?
  local runs
  runs="$(grep -cx "$4" "$dir/runs.txt" || true)"
  if { [ "$2" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$2" = fail ] && [ "$status" -eq 0 ]; }; then
    echo "FAIL $1: exit status $status, wanted $2"; cat "$dir/out.txt"; failures=$((failures + 1))
  elif [ "$runs" != "$3" ]; then
    echo "FAIL $1: $4 ran $runs times, wanted $3"; failures=$((failures + 1))
  elif [ -n "${5:-}" ] && ! grep -q "$5" "$dir/out.txt"; then
    echo "FAIL $1: output lacks '$5'"; cat "$dir/out.txt"; failures=$((failures + 1))
  else
    echo "ok $1"
  fi
}

once='if [ -e flag ]; then exit 0; fi; touch flag'
project plain "s:Pass" "true" "s:Broken" "echo Expected equality; exit 1"
expect plain fail 1 "s:Broken" "failed: s:Broken"

project tracer "s:Pass" "true" "s:Leaky" "$once; echo Tracer caught signal 11; exit 23"
expect tracer 0 2 "s:Leaky" "only LeakSanitizer's tracer crashed"

project tracer-twice "s:Leaky" "echo Tracer caught signal 11; exit 23"
expect tracer-twice fail 2 "s:Leaky"

project mixed "s:Leaky" "$once; echo Tracer caught signal 11; exit 23" "s:Broken" "exit 1"
expect mixed fail 1 "s:Leaky" "failed: s:Broken"

project passing "s:One" "true" "s:Two" "true"
expect passing 0 1 "s:One"

if [ "$failures" -ne 0 ]; then exit 1; fi
