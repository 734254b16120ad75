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
file(GLOB_RECURSE sources "${ROOT}/*.cpp" "${ROOT}/*.h")
set(patterns
  "pr(o|ó)xima vers(a|ã)o"
  "por construir"
  "Em constru(c|ç)(a|ã)o"
  "dispon(i|í)ve(l|is) numa"
  "setObjectName\\(QStringLiteral\\(\"(lbl[A-Za-z]*Placeholder|placeholder)"
  "new QLabel\\([^;]*PlaceholderName")
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "/framework/Screen\\.Unbuilt\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" lines ENCODING UTF-8)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    foreach(p IN LISTS patterns)
      if(line MATCHES "${p}")
        file(RELATIVE_PATH rel "${ROOT}" "${source}")
        string(STRIP "${line}" text)
        string(APPEND found "  ${rel}:${n}: ${text}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Placeholders made by hand (use TUnbuilt::MakePlaceholder, Screen.Unbuilt.h):\n${found}")
endif()
message(STATUS "No placeholder made by hand under ${ROOT}.")
