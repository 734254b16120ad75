# Shared build helpers: every library globs its own directory so that adding a
# unit never needs a CMake edit, and shares one precompiled header of Qt classes.

# Precompiled headers come in two kinds, each built once by a target of its
# own and reused by every target of that kind (a header of the entity model is
# large: precompiling it per target would cost more than it saves; each kind
# more costs its build and a few hundred MB of disk).
#   QT   Qt and standard classes (core, the model's base, their tests)
#   UI   QT + the generated entity model, the data-client engine and the
#        widget classes most screens use (everything above the model)
# A test build adds GoogleTest to both, so that tests and libraries share them.
# The names MODEL, TEST, TEST_MODEL and TEST_UI are accepted for the kind a
# target needs and mapped onto these two.
# A directory may set VANTOR_DEFAULT_PCH / VANTOR_DEFAULT_TEST_PCH for the
# targets below it.
set(VANTOR_QT_PCH
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QVariant>
  <QDateTime> <QDate> <QTime> <QDir> <QFile> <QFileInfo> <QMutex> <QObject>
  <memory> <vector> <functional> <optional> <stdexcept>)
set(VANTOR_MODEL_PCH <DB.Schema.h> <DB.Schema.Views.h> <DB.Client.Engine.h>)
set(VANTOR_UI_PCH
  <QWidget> <QLabel> <QPushButton> <QLineEdit> <QBoxLayout> <QGridLayout> <QComboBox> <QCheckBox>
  <QAbstractItemModel> <QAbstractItemView> <QTableView> <QHeaderView> <QPainter> <QTimer> <QPointer>)
set(VANTOR_TEST_PCH <gtest/gtest.h> <gmock/gmock.h>)

# Screens and tests build as unity batches of this many units (0: a whole
# target in one unit, which shows every clash of file-local names at once).
set(VANTOR_SCREEN_UNITY_BATCH 8 CACHE STRING "Units per unity batch of the screen libraries and the test programs")

# Makes the target that builds the precompiled header of one kind (once).
function(vantor_pch_target kind)
  set(pch_target vantor_pch_${kind})
  if(TARGET ${pch_target})
    return()
  endif()
  set(stub "${PROJECT_BINARY_DIR}/pch/${kind}.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// Object of the precompiled header's own target.\n")
  endif()
  add_library(${pch_target} OBJECT "${stub}")
  set_target_properties(${pch_target} PROPERTIES AUTOMOC OFF)
  if(VANTOR_SHARED_LIBS)
    # One header serves libraries and executables alike.
    set_target_properties(${pch_target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  set(headers ${VANTOR_QT_PCH})
  set(libs Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
  if(kind STREQUAL "UI")
    # The call layer brings the model and the generated headers; the data
    # client's own folder is named, not linked, since it reuses this header.
    list(APPEND headers ${VANTOR_MODEL_PCH} ${VANTOR_UI_PCH})
    list(APPEND libs vantor_api)
    target_include_directories(${pch_target} PRIVATE "${PROJECT_SOURCE_DIR}/dataclient")
  endif()
  if(VANTOR_BUILD_TESTS)
    list(APPEND headers ${VANTOR_TEST_PCH})
    list(APPEND libs GTest::gtest GTest::gmock)
  endif()
  target_link_libraries(${pch_target} PRIVATE ${libs})
  target_precompile_headers(${pch_target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without it clang stamps the header's build time into it, and the
    # compiler cache cannot hand it to another clone.
    target_compile_options(${pch_target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# vantor_pch(<target> [kind]): the target reuses the precompiled header of
# that kind (default QT; MODEL, UI and their TEST_ forms: UI).
function(vantor_pch target)
  set(kind QT)
  if(ARGC GREATER 1 AND ARGV1 MATCHES "MODEL|UI")
    set(kind UI)
  endif()
  vantor_pch_target(${kind})
  target_precompile_headers(${target} REUSE_FROM vantor_pch_${kind})
  if(kind STREQUAL "UI")
    # Targets without widgets reuse it too: the header's folders must be
    # known should the compiler ever read it as text.
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
endfunction()

# vantor_add_library(<target> [DIRS d1 d2 ...] [LIBS l1 l2 ...] [PCH kind])
# Sources are every .cpp/.h of the listed directories (default: the current one).
# A library that includes the entity model takes PCH MODEL.
function(vantor_add_library target)
  cmake_parse_arguments(ARG "" "PCH" "DIRS;LIBS" ${ARGN})
  if(NOT ARG_PCH AND VANTOR_DEFAULT_PCH)
    set(ARG_PCH ${VANTOR_DEFAULT_PCH})
  elseif(NOT ARG_PCH)
    set(ARG_PCH QT)
  endif()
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
  add_library(${target} ${VANTOR_LIB_TYPE} ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  vantor_pch(${target} ${ARG_PCH})
endfunction()

# vantor_add_test_suite(<dir> LIBS ... [GUI] [PCH kind])
# One test executable per directory of tests/, every test registered with CTest.
# PCH is TEST (default, the QT kind) or TEST_MODEL / TEST_UI (the UI kind).
function(vantor_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "PCH" "LIBS" ${ARGN})
  if(NOT ARG_PCH AND VANTOR_DEFAULT_TEST_PCH)
    set(ARG_PCH ${VANTOR_DEFAULT_TEST_PCH})
  elseif(NOT ARG_PCH)
    set(ARG_PCH TEST)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE vantor_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_GUI)
    target_compile_definitions(${target} PRIVATE VANTOR_TEST_GUI=1)
  endif()
  vantor_pch(${target} ${ARG_PCH})
  vantor_unity(${target} ${VANTOR_SCREEN_UNITY_BATCH} ALL)
  if(name MATCHES "^ui_")
    vantor_screen_target(${target})
  endif()
  # The GoogleTest suites as CTest tests, a few suites a process, listed when
  # CTest starts.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(VANTOR_TEST_EXE [==[$<TARGET_FILE:${target}>]==])
set(VANTOR_TEST_PREFIX [==[${name}]==])
set(VANTOR_TEST_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(VANTOR_TEST_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(VANTOR_TEST_COSTS [==[${PROJECT_SOURCE_DIR}/tests/suite-costs.txt]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/VantorTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# vantor_test_paths(<target> NAME value [NAME value ...])
# Paths a test needs (its data, a helper program), as string macros in a
# header "TestPaths.h" of the target's own, included by the units that use
# them. As compile definitions they would differ between clones and make the
# compiler cache miss every unit of the target.
function(vantor_test_paths target)
  set(text "#pragma once\n// Generated by CMake: paths of this build.\n")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args name value)
    string(APPEND text "#define ${name} \"${value}\"\n")
  endwhile()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_paths")
  file(GENERATE OUTPUT "${dir}/TestPaths.h" CONTENT "${text}")
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()

# vantor_add_ui_library(<target> [LIBS l1 l2 ...])
# A screen library (ui/<area>): a vantor_add_library that also joins the
# gallery, whose executable links every library registered here and compiles
# the gallery entries each area keeps in its own gallery/ folder.
function(vantor_add_ui_library target)
  vantor_add_library(${target} ${ARGN})
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      vantor_unity(${target} ${VANTOR_SCREEN_UNITY_BATCH} ALL)
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOR_UI_LIBRARIES ${target})
  vantor_screen_target(${target})
endfunction()

# vantor_target_units(<target> <out>): the target's .cpp sources as absolute
# paths (generator expressions left out).
function(vantor_target_units target out)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(units)
  foreach(src ${srcs})
    if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${dir}/${src}")
    endif()
    list(APPEND units "${src}")
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# vantor_unity(<target> <batch> [ALL]): compiles the target's units <batch> at
# a time (each reads the same large headers once per batch). Without ALL a
# unit with an anonymous namespace or file-static names is compiled on its
# own, since its names could clash with another unit's in one batch; with ALL
# every unit joins a batch, and the units of the target must give their
# file-local names distinct names (a clash is a redefinition error, or with
# other parameters a silent overload: build:UnityNames checks them).
function(vantor_unity target batch)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  if(ARGV2 STREQUAL "ALL")
    # Checked by build:UnityNames (vantor_unity_names_test).
    set_property(GLOBAL APPEND PROPERTY VANTOR_UNITY_ALL_TARGETS ${target})
    return()
  endif()
  vantor_target_units(${target} srcs)
  foreach(src ${srcs})
    # Generated units are the generators' business (they name things apart).
    get_source_file_property(generated "${src}" TARGET_DIRECTORY ${target} GENERATED)
    if(NOT generated AND EXISTS "${src}")
      file(STRINGS "${src}" alone REGEX "^(namespace \\{|static [^(]*[=({;])")
      if(alone)
        set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

# vantor_unity_names_test(): registers build:UnityNames, which checks that the
# units of every target built with vantor_unity(... ALL) give their file-local
# names distinct names (cmake/VantorUnityNames.cmake). Call it once, after
# every target exists: it writes each target's units as they are then.
function(vantor_unity_names_test)
  if(NOT VANTOR_BUILD_TESTS)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY VANTOR_UNITY_ALL_TARGETS)
  set(text "# Generated by CMake: the units of each target built as whole unity batches.\n")
  string(APPEND text "set(VANTOR_UNITY_TARGETS [==[${targets}]==])\n")
  foreach(target ${targets})
    get_target_property(dir ${target} SOURCE_DIR)
    vantor_target_units(${target} srcs)
    set(units "")
    foreach(src ${srcs})
      get_source_file_property(generated "${src}" TARGET_DIRECTORY ${target} GENERATED)
      get_source_file_property(alone "${src}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(NOT generated AND NOT alone)
        cmake_path(NORMAL_PATH src)
        list(APPEND units "${src}")
      endif()
    endforeach()
    string(APPEND text "set(VANTOR_UNITY_DIR_${target} [==[${dir}]==])\n"
      "set(VANTOR_UNITY_UNITS_${target} [==[${units}]==])\n")
  endforeach()
  set(file "${PROJECT_BINARY_DIR}/unity-units.cmake")
  file(GENERATE OUTPUT "${file}" CONTENT "${text}")
  add_test(NAME build:UnityNames
    COMMAND ${CMAKE_COMMAND} -DUNITS=${file} -P ${PROJECT_SOURCE_DIR}/cmake/VantorUnityNames.cmake)
endfunction()

# Build-time forecast (scripts/measure-build.sh): with
# -DVANTOR_MEASURE_SCREEN_COPIES=n every target that grows with the screens
# (screen libraries, the gallery, the screens' test programs, the stand-in
# server's areas) is compiled n more times as an object library of its own,
# with the same units, flags and batches, so that a build shows what the
# screens would cost at n + 1 times today's code. Nothing links the copies.
set(VANTOR_MEASURE_SCREEN_COPIES 0 CACHE STRING "Extra compiled copies of the screen targets (build-time forecast only)")
# vantor_screen_target(<target>): the target grows with the screens. Called in
# the target's own folder (the copies must see the same imported targets).
function(vantor_screen_target target)
  if(NOT VANTOR_MEASURE_SCREEN_COPIES GREATER 0)
    return()
  endif()
  vantor_target_units(${target} units)
  get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  foreach(i RANGE 1 ${VANTOR_MEASURE_SCREEN_COPIES})
    set(copy ${target}_copy${i})
    add_library(${copy} OBJECT EXCLUDE_FROM_ALL ${units})
    set_target_properties(${copy} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_definitions(${copy} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_include_directories(${copy} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_link_libraries(${copy} PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    add_dependencies(${copy} ${target})
    if(pch)
      target_precompile_headers(${copy} REUSE_FROM ${pch})
    endif()
    set_target_properties(${copy} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANTOR_SCREEN_UNITY_BATCH})
    set_property(GLOBAL APPEND PROPERTY VANTOR_SCREEN_COPIES ${copy})
  endforeach()
endfunction()

# Builds every copy: `cmake --build <dir> --target vantor_screen_copies`.
function(vantor_measure_screen_copies)
  get_property(copies GLOBAL PROPERTY VANTOR_SCREEN_COPIES)
  if(copies)
    add_custom_target(vantor_screen_copies)
    add_dependencies(vantor_screen_copies ${copies})
  endif()
endfunction()

# vantor_add_module(<name> SOURCES s1 ... [LIBS l1 ...])
# A module of the program (ui/framework/Module.Api.h): a shared object
# "vantor-module-<name>.so" next to the executables (<build>/bin), loaded on
# first use by TModuleLoader, so that the libraries it links are never
# loaded at the program's start. It holds thin wrappers over its libraries
# and Qt only: none of the project's libraries (a static build would give the
# module copies of their singletons). It exports only its entry table.
# Whatever links the screen framework builds the modules too.
function(vantor_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target vantor_module_${name})
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME "vantor-module-${name}"
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
    AUTOMOC OFF
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/ui/framework")
  target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY VANTOR_MODULES ${target})
endfunction()
