# Fails on a call of a data-client operation whose answer belongs to the
# data client (a decoded object, or a list whose items are the client's) made
# on a temporary client:
#
#   const auto list = TDBClientPayMech().GetEnabledForPOS();   // items freed here
#
# The temporary goes at the end of the statement and takes the decoded
# objects with it, so whatever keeps the answer reads freed memory. Name the
# client for as long as its answer is used, or use an operation that hands
# the answer over (TDBOwned, TDBOwnedList). Run with cmake -P:
#   -DROOT=<dir>  the tree: the data clients' headers under <dir>/dataclient,
#                 the calls in every .h and .cpp under <dir> (build folders,
#                 named build*, left out)
#
# A declaration counts when its return type and name stand on one line; a
# call is read with the statement's text before it.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(_tc_id "[A-Za-z_][A-Za-z0-9_]*")

# The operations whose answer the client keeps, per client class, and each
# client's base when that is another data client.
file(GLOB _tc_headers "${ROOT}/dataclient/*.h")
foreach(header IN LISTS _tc_headers)
  file(STRINGS "${header}" lines REGEX "class TDBClient|\\(")
  set(class "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*class[ \t]+(TDBClient[A-Za-z0-9_]*)[ \t]*(:[ \t]*public[ \t]+(TDBClient[A-Za-z0-9_]*))?")
      set(class "${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_3 AND NOT CMAKE_MATCH_3 STREQUAL "TDBClientT" AND NOT CMAKE_MATCH_3 STREQUAL "TDBClient")
        set_property(GLOBAL PROPERTY "_tc_base_${class}" "${CMAKE_MATCH_3}")
      endif()
      continue()
    endif()
    if(NOT class)
      continue()
    endif()
    set(op "")
    if(line MATCHES "^[ \t]*(virtual[ \t]+)?(const[ \t]+)?T[A-Za-z0-9_]*[ \t]*\\*[ \t]*(${_tc_id})[ \t]*\\(")
      set(op "${CMAKE_MATCH_3}")
    elseif(line MATCHES "^[ \t]*(virtual[ \t]+)?std::unique_ptr<TDBList<[A-Za-z0-9_:]+>>[ \t]+(${_tc_id})[ \t]*\\(")
      set(op "${CMAKE_MATCH_2}")
    endif()
    if(op)
      set_property(GLOBAL APPEND PROPERTY "_tc_ops_${class}" "${op}")
    endif()
  endforeach()
endforeach()

function(tc_kept_by class op out)
  set(kept FALSE)
  while(class)
    get_property(ops GLOBAL PROPERTY "_tc_ops_${class}")
    if(op IN_LIST ops)
      set(kept TRUE)
      break()
    endif()
    get_property(class GLOBAL PROPERTY "_tc_base_${class}")
  endwhile()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Whether the answer is kept past the statement, by the statement's text
# before the call: an initialisation or assignment, a return, the range of a
# range-for (the temporary goes before the loop's body), or one arm of a
# conditional. An answer read within the statement (an argument, a
# comparison) or dropped is not kept.
function(tc_outlives before out)
  set(kept FALSE)
  if(before MATCHES "^[ \t\n]*(case[^:]*|default|public|private|protected)[ \t\n]*:[ \t\n]*$")
    # a label: the call starts the statement
  elseif(before MATCHES "(^|[^=!<>+*/%&|^-])=[ \t\n]*[*&]?[ \t\n]*$"
     OR before MATCHES "(^|[^A-Za-z0-9_])(co_)?return[ \t\n]*[*&]?[ \t\n]*$"
     OR before MATCHES "(^|[^:])[:?][ \t\n]*[*&]?[ \t\n]*$")
    set(kept TRUE)
  endif()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# A construction with its arguments (none nested), then the call.
set(_tc_call "(TDBClient[A-Za-z0-9_]*)[ \t\n]*(\\([^()]*\\))[ \t\n]*\\.[ \t\n]*(${_tc_id})[ \t\n]*\\(")
file(GLOB_RECURSE _tc_sources LIST_DIRECTORIES FALSE RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
set(_tc_found 0)
foreach(source IN LISTS _tc_sources)
  if(source MATCHES "^build")
    continue()
  endif()
  file(READ "${ROOT}/${source}" text)
  string(FIND "${text}" "TDBClient" any)
  if(any LESS 0)
    continue()
  endif()
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  # The text as a list of statements (cut at ; { and }), each call read with
  # the statement's text before it.
  string(REGEX REPLACE "(TDBClient[A-Za-z0-9_]*)[ \t\n]*{([^{}]*)}[ \t\n]*\\." "\\1(\\2)." text "${text}")
  string(REGEX REPLACE "[][]" "@" text "${text}")
  string(REGEX REPLACE "[{}]" ";" text "${text}")
  foreach(statement IN LISTS text)
    if(NOT statement MATCHES "TDBClient")
      continue()
    endif()
    # Call by call from the left: what stands before a call is the
    # statement's text up to it.
    set(done 0)
    while(TRUE)
      string(SUBSTRING "${statement}" ${done} -1 rest)
      string(REGEX MATCH "${_tc_call}" call "${rest}")
      if(NOT call)
        break()
      endif()
      set(class "${CMAKE_MATCH_1}")
      set(op "${CMAKE_MATCH_3}")
      string(FIND "${rest}" "${call}" at)
      string(LENGTH "${call}" length)
      math(EXPR at "${done} + ${at}")
      math(EXPR done "${at} + ${length}")
      tc_kept_by("${class}" "${op}" kept)
      if(NOT kept)
        continue()
      endif()
      string(SUBSTRING "${statement}" 0 ${at} before)
      tc_outlives("${before}" outlives)
      if(outlives)
        string(REGEX REPLACE "[ \t\n]+" " " shown "${before}${call}")
        string(STRIP "${shown}" shown)
        message(STATUS "${source}: ${class}::${op} on a temporary client: ${shown}")
        math(EXPR _tc_found "${_tc_found} + 1")
      endif()
    endwhile()
  endforeach()
endforeach()

if(_tc_found GREATER 0)
  message(FATAL_ERROR "${_tc_found} call(s) keep an answer that belongs to a temporary data client")
endif()
