# Read by CTest before it runs the tests (a test include file): registers one
# CTest test per GoogleTest suite of a test program, run in one process with
# a filter. A process per case spent most of the test time starting the
# program (sanitizers, Qt, the project's libraries); a failing case is still
# named in the suite's output ("[  FAILED  ] Suite.Case"). The program runs
# once whole as well ("<prefix>:AllSuites", label "whole"): a suite that
# leans on what another left, or spoils it for the next, fails there.
#
# Set by the caller: VANTOR_TEST_EXE, VANTOR_TEST_PREFIX, VANTOR_TEST_LIST
# (the generated list, kept until the program changes), VANTOR_TEST_DIR.

if(NOT EXISTS "${VANTOR_TEST_LIST}" OR "${VANTOR_TEST_EXE}" IS_NEWER_THAN "${VANTOR_TEST_LIST}" OR
   "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${VANTOR_TEST_LIST}")
  set(suites)
  if(EXISTS "${VANTOR_TEST_EXE}")
    execute_process(COMMAND "${VANTOR_TEST_EXE}" --gtest_list_tests
      WORKING_DIRECTORY "${VANTOR_TEST_DIR}"
      OUTPUT_VARIABLE listing ERROR_VARIABLE listing_error RESULT_VARIABLE rc TIMEOUT 120)
  else()
    set(rc "not built")
  endif()
  set(body "")
  if(NOT rc EQUAL 0)
    # A program that cannot list its tests fails as a test of its own.
    string(APPEND body "add_test([==[${VANTOR_TEST_PREFIX}:list]==] [==[${VANTOR_TEST_EXE}]==] --gtest_list_tests)\n")
  else()
    set(suite_count 0)
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      # Suite lines start in the first column and end with "." (a typed
      # suite adds a comment after it); case lines are indented.
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "^DISABLED_")
          continue()
        endif()
        math(EXPR suite_count "${suite_count} + 1")
        set(name "${VANTOR_TEST_PREFIX}:${suite}")
        string(APPEND body
          "add_test([==[${name}]==] [==[${VANTOR_TEST_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
          "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VANTOR_TEST_DIR}]==]"
          " ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
      endif()
    endforeach()
    # Started before the suites (the longest tests first), with time for the
    # slowest program (the shell's, about ten minutes with the sanitizers).
    if(suite_count GREATER 1)
      set(name "${VANTOR_TEST_PREFIX}:AllSuites")
      string(APPEND body
        "add_test([==[${name}]==] [==[${VANTOR_TEST_EXE}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VANTOR_TEST_DIR}]==]"
        " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 1800 COST 1000 LABELS whole)\n")
    endif()
  endif()
  file(WRITE "${VANTOR_TEST_LIST}" "${body}")
endif()
include("${VANTOR_TEST_LIST}")
