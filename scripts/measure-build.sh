#!/usr/bin/env bash
# Measures what CI and a newcomer wait for, on a fresh clone of HEAD:
#   1. scripts/test.sh with an empty compiler cache (build and all tests),
#   2. scripts/test.sh again on a second fresh clone with the cache now warm,
#   3. the build of scripts/run.sh (release, no tests) with an empty cache,
#   4. the forecast: the test build of a third clone with an empty cache and
#      every target that grows with the screens compiled twice more
#      (-DVANTOR_MEASURE_SCREEN_COPIES=2), i.e. at three times today's
#      screens, plus today's test time with the screens' suites tripled
#      (VANTOR_MEASURE_FORECAST=0 leaves it out),
# each pinned to the same cores, and the size of the test build folder.
#
#   scripts/measure-build.sh [cores]     cores: a taskset list, default "0,1"
#
# The figures belong in docs/build.md. Other work on the pinned cores makes
# them longer; measure on a quiet machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cores="${1:-0,1}"
ncores=$(( $(echo "$cores" | tr ',' '\n' | wc -l) ))
work="$(mktemp -d "${TMPDIR:-/tmp}/vantor-measure.XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$here/scripts/install-deps.sh"

commit=$(git -C "$here" rev-parse --short HEAD)
# Every clone is of the same commit, whatever lands meanwhile.
clone() { git clone -q --no-hardlinks "$here" "$work/$1" && git -C "$work/$1" checkout -q "$commit"; }
seconds() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(seconds)" 'BEGIN { print b - a }'; }
minutes() { awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }'; }
# Runs a command with its output in a log; $cpu_s is then the CPU time (user
# and system) of everything it started. Unlike the elapsed time, it hardly
# moves when other work shares the cores.
cpu_run() {  # log command...
    local log="$1"; shift
    local t
    t=$( ( "$@" >"$log" 2>&1 || exit 1; times ) | tail -1) || return 1
    cpu_s=$(echo "$t" | awk '{ n = 0; for (i = 1; i <= 2; ++i) { split($i, a, /[ms]/); n += a[1] * 60 + a[2] } print n }')
}

export CCACHE_DIR="$work/ccache"
export VANTOR_BUILD_JOBS="$ncores"  # the tests take scripts/test.sh's default for these cores

run_tests() {  # clone name -> $total_s
    local src="$work/$1" log="$work/$1.log" t0
    t0=$(seconds)
    cpu_run "$log" taskset -c "$cores" "$src/scripts/test.sh" || { tail -30 "$log"; echo "scripts/test.sh failed ($1)"; exit 1; }
    total_s=$(since "$t0")
    total_cpu=$cpu_s
}

clone cold
ccache -C -z >/dev/null 2>&1 || true
run_tests cold
cold_total=$total_s
cold_cpu=$total_cpu
cold_tests=$(grep -oE 'Total Test time \(real\) = *[0-9.]+' "$work/cold.log" | grep -oE '[0-9.]+$')
size=$(du -sh "$work/cold/build-test" | cut -f1)
# Where the cold build's time went: summed step times by folder.
breakdown=$(awk -F'\t' 'NR > 1 { split($4, p, "/"); d = p[1]; if (d == "ui" || d == "tests") d = d "/" p[2];
    s[d] += ($2 - $1) / 1000 } END { for (d in s) printf "%7.0f s  %s\n", s[d], d }' "$work/cold/build-test/.ninja_log" |
    sort -rn | head -12)
cold_hits=$(ccache -s 2>/dev/null | grep -iE 'hits|misses' | tr -s ' ' | paste -sd';' -)

clone warm
ccache -z >/dev/null 2>&1 || true
run_tests warm
warm_total=$total_s
warm_cpu=$total_cpu
warm_hits=$(ccache -s 2>/dev/null | grep -iE 'hits|misses' | tr -s ' ' | paste -sd';' -)

clone run
rm -rf "$CCACHE_DIR"
t0=$(seconds)
VANTOR_BUILD_ONLY=1 VANTOR_BUILD_DIR="$work/run/build" cpu_run "$work/run.log" taskset -c "$cores" "$work/run/scripts/run.sh" ||
    { tail -30 "$work/run.log"; exit 1; }
run_total=$(since "$t0")
run_cpu=$cpu_s

if [ "${VANTOR_MEASURE_FORECAST:-1}" = 1 ]; then
    clone triple
    rm -rf "$CCACHE_DIR"
    t0=$(seconds)
    cpu_run "$work/triple.log" taskset -c "$cores" bash -c '
        "$1/scripts/build.sh" "$1/build-test" -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_TESTS=ON \
            -DVANTOR_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVANTOR_BUILD_BENCHES=OFF -DVANTOR_MEASURE_SCREEN_COPIES=2 &&
        cmake --build "$1/build-test" --target vantor_screen_copies --parallel "$2"' _ "$work/triple" "$ncores" ||
        { tail -30 "$work/triple.log"; exit 1; }
    triple_build=$(since "$t0")
    triple_cpu=$cpu_s
    # Today's test time, the screens' suites (ui_*) counted three times.
    test_factor=$(grep -E ' Test +#[0-9]+: ' "$work/cold.log" |
        awk '{ t = $(NF - 1); all += t; if ($4 ~ /^ui_/) ui += t } END { print (all > 0 ? (all + 2 * ui) / all : 1) }')
    triple_tests=$(awk -v t="${cold_tests:-0}" -v f="$test_factor" 'BEGIN { print t * f }')
    triple_total=$(awk -v b="$triple_build" -v t="$triple_tests" 'BEGIN { print b + t }')
fi

tests=$(grep -oE 'tests passed, [0-9]+ tests failed out of [0-9]+' "$work/cold.log" | grep -oE '[0-9]+$')
echo "Cores: $cores ($(nproc) on the machine); commit $commit; $tests CTest tests (one per GoogleTest suite)"
echo "scripts/test.sh, empty compiler cache: $(minutes "$cold_total") (tests alone $(minutes "${cold_tests:-0}")); CPU $(minutes "$cold_cpu")"
echo "scripts/test.sh, warm compiler cache:  $(minutes "$warm_total"); CPU $(minutes "$warm_cpu")   [$warm_hits]"
echo "Test build folder:                     $size"
echo "scripts/run.sh build, empty cache:     $(minutes "$run_total"); CPU $(minutes "$run_cpu")"
if [ -n "${triple_total:-}" ]; then
    echo "Cold test build, today's screens:      $(minutes "$(awk -v a="$cold_total" -v b="${cold_tests:-0}" 'BEGIN { print a - b }')")"
    echo "Cold test build, screens three times:  $(minutes "$triple_build"); CPU $(minutes "$triple_cpu")"
    echo "  with the tests (screens' suites x3): $(minutes "$triple_total") (tests $(minutes "$triple_tests"))"
fi
echo "Cold build, summed step times by folder (all cores):"
echo "$breakdown"
echo "Elapsed time on $ncores quiet cores is about CPU time / $ncores; more when other work shares them."
