# Every statement that writes a table names the stored table: the store's
# read guard shadows the tables of records that belong to a club with views
# of the same names (server/Server.ReadGuard.h), and a view cannot be
# written. Scans the sources under ROOT (default: the project's server/ and
# tests/) and fails naming every line whose INSERT, UPDATE, DELETE or
# REPLACE names a quoted table without "main." - but in the store itself
# (server/Server.Store.cpp) and in what follows a quota's write
# (server/Server.Follows.cpp), whose triggers may not name a schema. Run with
# cmake -P.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(project "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  set(ROOT "${project}/server;${project}/tests;${project}/bench")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/VantorScanLines.cmake)
vantor_scan_lines(found ROOTS ${ROOT} SKIP "/server/Server\\.(Store|Follows)\\.cpp$"
  PATTERNS "(UPDATE|INSERT INTO|INSERT OR [A-Z]+ INTO|REPLACE INTO|DELETE FROM) \\\\\"")
if(found)
  message(FATAL_ERROR "Writes that name a table without its schema (write main.\"Table\"):\n${found}")
endif()
message(STATUS "Every write names the stored table.")
