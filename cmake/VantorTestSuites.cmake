# Read by CTest before it runs the tests (a test include file): registers the
# GoogleTest suites of a test program as CTest tests, each a run of several
# whole suites in one process ("<prefix>:Group<k>of<n>", or "<prefix>:AllSuites"
# when one process holds them all), in the program's own order. Suites are
# packed in turn until their summed seconds (tests/suite-costs.txt, the
# sanitizer build) pass a budget; a suite the file does not know counts a few
# seconds. A process per suite spent most of the test time starting the program
# (sanitizers, Qt, the project's libraries, the stand-in's seed); and a suite
# that leans on what another left, or spoils it for the next, fails when they
# share a process. A failing case is named in the output ("[  FAILED  ]
# Suite.Case"); one suite alone runs with the program's --gtest_filter.
#
# Set by the caller: VANTOR_TEST_EXE, VANTOR_TEST_PREFIX, VANTOR_TEST_LIST
# (the generated list, kept until the program changes), VANTOR_TEST_DIR,
# VANTOR_TEST_COSTS (the suites' costs).

if(NOT EXISTS "${VANTOR_TEST_LIST}" OR "${VANTOR_TEST_EXE}" IS_NEWER_THAN "${VANTOR_TEST_LIST}" OR
   "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${VANTOR_TEST_LIST}" OR
   "${VANTOR_TEST_COSTS}" IS_NEWER_THAN "${VANTOR_TEST_LIST}")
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
    # What each suite of this program costs, in seconds.
    set(budget 120)
    set(unknown_cost 3)
    set(cost_lines)
    if(EXISTS "${VANTOR_TEST_COSTS}")
      file(STRINGS "${VANTOR_TEST_COSTS}" cost_lines REGEX "^${VANTOR_TEST_PREFIX}:[^ ]+ [0-9]+$")
    endif()
    foreach(cost_line IN LISTS cost_lines)
      if(cost_line MATCHES "^[^:]+:([^ ]+) ([0-9]+)$")
        set("cost_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    set(group_filters)
    set(group_costs)
    set(filter "")
    set(filter_cost 0)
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
        if(DEFINED "cost_${suite}")
          set(cost "${cost_${suite}}")
        else()
          set(cost ${unknown_cost})
        endif()
        math(EXPR next "${filter_cost} + ${cost}")
        if(NOT filter STREQUAL "" AND next GREATER budget)
          list(APPEND group_filters "${filter}")
          list(APPEND group_costs ${filter_cost})
          set(filter "")
          set(filter_cost 0)
          set(next ${cost})
        endif()
        if(filter STREQUAL "")
          set(filter "${suite}.*")
        else()
          string(APPEND filter ":${suite}.*")
        endif()
        set(filter_cost ${next})
      endif()
    endforeach()
    if(NOT filter STREQUAL "")
      list(APPEND group_filters "${filter}")
      list(APPEND group_costs ${filter_cost})
    endif()
    list(LENGTH group_filters group_count)
    set(k 0)
    foreach(filter cost IN ZIP_LISTS group_filters group_costs)
      math(EXPR k "${k} + 1")
      if(group_count EQUAL 1 AND filter MATCHES "^([^:]+)\\.\\*$")
        # A program of one suite: the suite is the whole program.
        set(name "${VANTOR_TEST_PREFIX}:${CMAKE_MATCH_1}")
      elseif(group_count EQUAL 1)
        set(name "${VANTOR_TEST_PREFIX}:AllSuites")
      else()
        set(name "${VANTOR_TEST_PREFIX}:Group${k}of${group_count}")
      endif()
      # The longest first (CTest's cost when its data file has none); time
      # for a loaded two-core machine.
      string(APPEND body
        "add_test([==[${name}]==] [==[${VANTOR_TEST_EXE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VANTOR_TEST_DIR}]==]"
        " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 1500 COST ${cost})\n")
    endforeach()
  endif()
  file(WRITE "${VANTOR_TEST_LIST}" "${body}")
endif()
include("${VANTOR_TEST_LIST}")
