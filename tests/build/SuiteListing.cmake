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
set(VANTOR_TEST_LIST "${WORK}/good-suites.cmake")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("suites of a program" "${seen}" "fake:Alpha;fake:Typed/0;fake:Param/Gamma;fake:AllSuites")
get_property(args GLOBAL PROPERTY "ARGS_fake:Typed/0")
expect("a suite's command" "${args}" "${WORK}/good.sh;--gtest_filter=Typed/0.*")
get_property(args GLOBAL PROPERTY "ARGS_fake:AllSuites")
expect("the whole program's command" "${args}" "${WORK}/good.sh")

# Listed again only when the program changes: a stale list is kept as it is.
file(WRITE "${WORK}/listing.txt" "Other.\n  Case\n")
set_property(GLOBAL PROPERTY SEEN_TESTS "")
include("${SCRIPT}")
get_property(seen GLOBAL PROPERTY SEEN_TESTS)
expect("an unchanged program" "${seen}" "fake:Alpha;fake:Typed/0;fake:Param/Gamma;fake:AllSuites")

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
