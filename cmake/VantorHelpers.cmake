# Shared build helpers: every library globs its own directory so that adding a
# unit never needs a CMake edit, and shares one precompiled header of Qt classes.

set(VANTOR_QT_PCH
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QVariant>
  <QDateTime> <QDate> <QTime> <QDir> <QFile> <QFileInfo> <QMutex> <QObject>
  <memory> <vector> <functional> <optional> <stdexcept>)

function(vantor_pch target)
  target_precompile_headers(${target} PRIVATE ${VANTOR_QT_PCH})
endfunction()

# vantor_add_library(<target> [DIRS d1 d2 ...] [LIBS l1 l2 ...])
# Sources are every .cpp/.h of the listed directories (default: the current one).
function(vantor_add_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ".")
  endif()
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h")
    list(APPEND srcs ${found})
  endforeach()
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  file(GLOB hdrs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT srcs)
    # Header-only so far.
    add_library(${target} INTERFACE ${hdrs})
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  vantor_pch(${target})
endfunction()

# vantor_add_test_suite(<dir> LIBS ... [GUI])
# One test executable per directory of tests/, every test registered with CTest.
function(vantor_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE vantor_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_GUI)
    target_compile_definitions(${target} PRIVATE VANTOR_TEST_GUI=1)
  endif()
  vantor_pch(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()

# vantor_add_ui_library(<target> [LIBS l1 l2 ...])
# A screen library (ui/<area>): a vantor_add_library that also joins the
# gallery, whose executable links every library registered here and compiles
# the gallery entries each area keeps in its own gallery/ folder.
function(vantor_add_ui_library target)
  vantor_add_library(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VANTOR_UI_LIBRARIES ${target})
endfunction()
