# Runs the CTest registration of GoogleTest suites against fake test
# programs and checks the tests it makes. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

# add_test and set_tests_properties exist only inside CTest: record them.
function(add_test name)
  set_property(GLOBAL APPEND PROPERTY SEEN_TESTS "${name}")
  set_property(GLOBAL PROPERTY "ARGS_${name}" "${ARGN}")
endfunction()
function(set_tests_properties)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# A program with plain, typed, parameterised and disabled suites.
file(WRITE "${WORK}/listing.txt" [=[Alpha.
  One
  Two
  DISABLED_Three
Typed/0.  # TypeParam = int
  Case
DISABLED_Beta.
  Skipped
Param/Gamma.
  Case/0  # GetParam() = 1
]=])
file(WRITE "${WORK}/good.sh" "#!/bin/sh\ncat '${WORK}/listing.txt'\n")
file(WRITE "${WORK}/bad.sh" "#!/bin/sh\necho 'cannot start' >&2\nexit 3\n")
file(CHMOD "${WORK}/good.sh" "${WORK}/bad.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(VANTOR_TEST_DIR "${WORK}")
set(VANTOR_TEST_EXE "${WORK}/good.sh")
set(VANTOR_TEST_PREFIX "fake")

# Without costs every suite counts a few seconds: the program runs whole, in
# one process, its suites in its own order.
set(VANTOR_TEST_COSTS "${WORK}/no-such-costs.txt")
set(VANTOR_TEST_LIST "${WORK}/plain-suites.cmake")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("a program without costs" "${seen}" "fake:AllSuites")
get_property(args GLOBAL PROPERTY "ARGS_fake:AllSuites")
expect("its command" "${args}" "${WORK}/good.sh;--gtest_filter=Alpha.*:Typed/0.*:Param/Gamma.*")

# Suites packed in turn until their costs pass the budget (120 s); another
# program's costs and a suite the file does not know (3 s) as well.
file(WRITE "${WORK}/costs.txt" "fake:Alpha 150\nfake:Typed/0 100\nother:Param/Gamma 400\n")
set(VANTOR_TEST_COSTS "${WORK}/costs.txt")
set(VANTOR_TEST_LIST "${WORK}/good-suites.cmake")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("suites of a program" "${seen}" "fake:Group1of2;fake:Group2of2")
get_property(args GLOBAL PROPERTY "ARGS_fake:Group1of2")
expect("the first group's command" "${args}" "${WORK}/good.sh;--gtest_filter=Alpha.*")
get_property(args GLOBAL PROPERTY "ARGS_fake:Group2of2")
expect("the second group's command" "${args}" "${WORK}/good.sh;--gtest_filter=Typed/0.*:Param/Gamma.*")

# Listed again only when the program changes: a stale list is kept as it is.
file(WRITE "${WORK}/listing.txt" "Other.\n  Case\n")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("an unchanged program" "${seen}" "fake:Group1of2;fake:Group2of2")

# A suite over the budget is a group of its own.
file(WRITE "${WORK}/big.txt" "Small.\n  Case\nBig.\n  Case\nTail.\n  Case\n")
file(WRITE "${WORK}/big.sh" "#!/bin/sh\ncat '${WORK}/big.txt'\n")
file(CHMOD "${WORK}/big.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK}/big-costs.txt" "fake:Small 10\nfake:Big 900\nfake:Tail 10\n")
set(VANTOR_TEST_EXE "${WORK}/big.sh")
set(VANTOR_TEST_COSTS "${WORK}/big-costs.txt")
set(VANTOR_TEST_LIST "${WORK}/big-suites.cmake")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("a suite over the budget" "${seen}" "fake:Group1of3;fake:Group2of3;fake:Group3of3")
get_property(args GLOBAL PROPERTY "ARGS_fake:Group2of3")
expect("its own process" "${args}" "${WORK}/big.sh;--gtest_filter=Big.*")

# A program of one suite runs once: its suite is the whole program.
file(WRITE "${WORK}/one.txt" "Only.\n  Case\n")
file(WRITE "${WORK}/one.sh" "#!/bin/sh\ncat '${WORK}/one.txt'\n")
file(CHMOD "${WORK}/one.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(VANTOR_TEST_EXE "${WORK}/one.sh")
set(VANTOR_TEST_LIST "${WORK}/one-suites.cmake")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("a program of one suite" "${seen}" "fake:Only")

# A program that cannot list its tests becomes a test that fails.
set(VANTOR_TEST_EXE "${WORK}/bad.sh")
set(VANTOR_TEST_LIST "${WORK}/bad-suites.cmake")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("a program that fails to list" "${seen}" "fake:list")
get_property(args GLOBAL PROPERTY "ARGS_fake:list")
expect("its command" "${args}" "${WORK}/bad.sh;--gtest_list_tests")
