# The one way to make a placeholder: no screen lays one out by hand. Scans
# the sources under ROOT (default: the project's ui/) and fails naming every
# line that builds a placeholder of its own - the texts of one ("próxima
# versão", "por construir", "Em construção", "disponível numa"), a label
# named as one, a label showing a placeholder's frame name - anywhere but in
# the framework's placeholder (ui/framework/Screen.Unbuilt.cpp), which every
# screen asks for through TUnbuilt::MakePlaceholder. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/../ui" ABSOLUTE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/VantorScanLines.cmake)
vantor_scan_lines(found ROOTS "${ROOT}" RELATIVE "${ROOT}" SKIP "/framework/Screen\\.Unbuilt\\.cpp$"
  PATTERNS
    "pr(o|ó)xima vers(a|ã)o"
    "por construir"
    "Em constru(c|ç)(a|ã)o"
    "dispon(i|í)ve(l|is) numa"
    "setObjectName\\(QStringLiteral\\(\"(lbl[A-Za-z]*Placeholder|placeholder)"
    "new QLabel\\([^;]*PlaceholderName")
if(found)
  message(FATAL_ERROR "Placeholders made by hand (use TUnbuilt::MakePlaceholder, Screen.Unbuilt.h):\n${found}")
endif()
message(STATUS "No placeholder made by hand under ${ROOT}.")
