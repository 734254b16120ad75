# Every statement that writes a table names the stored table: the store's
# read guard shadows the tables of records that belong to a club with views
# of the same names (server/Server.ReadGuard.h), and a view cannot be
# written. Scans the sources under ROOT (default: the project's server/ and
# tests/) and fails naming every line whose INSERT, UPDATE, DELETE or
# REPLACE names a quoted table without "main." - but in the store itself
# (server/Server.Store.cpp), whose triggers may not name a schema. Run with
# cmake -P.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(project "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  set(ROOT "${project}/server;${project}/tests;${project}/bench")
endif()
set(sources "")
foreach(dir IN LISTS ROOT)
  file(GLOB_RECURSE found "${dir}/*.cpp" "${dir}/*.h")
  list(APPEND sources ${found})
endforeach()
set(pattern "(UPDATE|INSERT INTO|INSERT OR [A-Z]+ INTO|REPLACE INTO|DELETE FROM) \\\\\"")
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "/server/Server\\.Store\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" lines ENCODING UTF-8 REGEX "${pattern}")
  if(NOT lines)
    continue()
  endif()
  # The lines again, numbered, for the message.
  file(STRINGS "${source}" all ENCODING UTF-8)
  set(n 0)
  foreach(line IN LISTS all)
    math(EXPR n "${n} + 1")
    if(line MATCHES "${pattern}")
      string(STRIP "${line}" text)
      string(APPEND found "  ${source}:${n}: ${text}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Writes that name a table without its schema (write main.\"Table\"):\n${found}")
endif()
message(STATUS "Every write names the stored table.")
