# Checks that the units of each target built as whole unity batches give
# their file-local names distinct names. Such units are #included into one
# translation unit, so two helpers of the same name in an anonymous namespace
# (or file-static) either fail to compile or, with other parameters, quietly
# become overloads of each other. Run with cmake -P:
#   -DUNITS=<file>  the targets and their units, written by the build
#                   (vantor_unity_names_test in VantorHelpers.cmake)
#   -DSHOW=<file>   prints the file-local names found in one file instead
#
# The reading is line-based and relies on the code's layout: a name counts
# when its line starts at column 0 inside a namespace { } block, or starts
# with "static " at column 0 anywhere. Only the first line of a declaration
# is read.
cmake_minimum_required(VERSION 3.25)

set(_un_keywords operator if while for switch return sizeof decltype alignof noexcept new delete
  static_assert alignas typeid)
# Overloaded by design, one per type of each unit (GoogleTest's printer, Qt's
# hash), and chosen by their parameter's type: not a clash.
set(_un_overloads PrintTo qHash swap)

# unity_names_read(<path> <out>): the file's text without literals, comments
# and preprocessor lines, as a list of lines (";" becomes "`", "[" and "]"
# become "@", so that the text survives as a CMake list).
function(unity_names_read path out)
  file(READ "${path}" text)
  string(REPLACE "\r" "" text "${text}")
  # Raw strings (JSON and the like) may hold braces and lines at column 0.
  while(TRUE)
    string(REGEX MATCH "(^|[^A-Za-z0-9_])(u8|u|U|L)?R\"([^()\\\\ \"\n]*)\\(" open "${text}")
    if(NOT open)
      break()
    endif()
    set(close ")${CMAKE_MATCH_3}\"")
    string(FIND "${text}" "${open}" at)
    string(LENGTH "${open}" open_len)
    math(EXPR body_at "${at} + ${open_len}")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${body_at} -1 rest)
    string(FIND "${rest}" "${close}" end)
    if(end LESS 0)
      set(text "${head}")
      break()
    endif()
    string(LENGTH "${close}" close_len)
    math(EXPR end "${end} + ${close_len}")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    # Keep the character before the R (it may end the previous token).
    string(REGEX REPLACE "(u8|u|U|L)?R\"[^\n]*$" "" open_head "${open}")
    set(text "${head}${open_head}\"\"${rest}")
  endwhile()
  string(REPLACE "\\\n" " " text "${text}")
  # One pass from the left, so that a quote inside a comment or a // inside
  # a string is taken for what it is.
  string(REGEX REPLACE
    "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/"
    "\"\"" text "${text}")
  string(REPLACE "\\" " " text "${text}")
  string(REPLACE ";" "`" text "${text}")
  string(REPLACE "[" "@" text "${text}")
  string(REPLACE "]" "@" text "${text}")
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
  # Indented lines count only by their braces: drop those without any.
  string(REPLACE "\n" "\n\n" text "${text}")
  string(REGEX REPLACE "\n[ \t][^{}\n]*\n" "" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# unity_names_of_line(<line> <out>): the name a first line at column 0
# declares at namespace scope ("" when it declares none); an alias comes as
# "Name=what it names", since the same alias twice is no clash.
function(unity_names_of_line line out)
  set(name "")
  set(ident "[A-Za-z_][A-Za-z0-9_]*")
  string(REGEX REPLACE "^((static|inline|@@[^@]*@@|template *<[^>]*>) *)+" "" line "${line}")
  if(line MATCHES "^(namespace|using) +(${ident}) *=(.*)$")
    set(name "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "[ `]" "" aliased "${CMAKE_MATCH_3}")
    set(${out} "${name}=${aliased}" PARENT_SCOPE)
    return()
  elseif(line MATCHES "(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)" OR line MATCHES "^(using|extern|friend|namespace) ")
    # operators are overloads by design; the rest names nothing of this file
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  # Template arguments may hold parentheses (std::function<void(int)>).
  set(before "")
  while(NOT line STREQUAL before)
    set(before "${line}")
    string(REGEX REPLACE "<[^<>]*>" "_" line "${line}")
  endwhile()
  if(line MATCHES "^typedef .*[^A-Za-z0-9_](${ident}) *(@[^@]*@ *)*`")
    set(name "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^(class|struct|union|enum|enum +class|enum +struct) +(${ident})( *final)? *($|\\{|:[^:])")
    set(name "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^(class|struct|union|enum|enum +class|enum +struct) +${ident} *`")
    # a declaration of a type defined elsewhere
  elseif(line MATCHES "^${ident} *\\(")
    # a macro: TEST(...), Q_DECLARE_METATYPE(...), a gallery shot
  elseif(line MATCHES "^${ident}[^=(]*[ *&>](~?${ident}) *\\(")
    set(name "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^${ident}[^=(]*[ *&>](${ident}) *(@[^@]*@ *)*(=|\\{|`)")
    set(name "${CMAKE_MATCH_1}")
  endif()
  if(name IN_LIST _un_keywords OR name IN_LIST _un_overloads)
    set(name "")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# unity_file_locals(<path> <out>): the file-local names of one unit, each
# once, in the order they first appear (aliases as Name=what).
function(unity_file_locals path out)
  set(names "")
  file(READ "${path}" raw)
  if(NOT raw MATCHES "(^|\n)(namespace *\\{|static )")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  unity_names_read("${path}" lines)
  set(depth 0)
  set(inner "")  # depth of the innermost anonymous namespace's content
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[^{]" "" opens "${line}")
    string(REGEX REPLACE "[^}]" "" closes "${line}")
    string(LENGTH "${opens}" opens)
    string(LENGTH "${closes}" closes)
    set(name "")
    if(line MATCHES "^namespace *\\{")
      if(inner STREQUAL "")
        math(EXPR inner "${depth} + 1")
      endif()
    elseif(line MATCHES "^static " OR (NOT inner STREQUAL "" AND depth EQUAL inner AND line MATCHES "^[A-Za-z_@]"))
      unity_names_of_line("${line}" name)
    elseif(NOT inner STREQUAL "" AND line MATCHES "^} *([A-Za-z_][A-Za-z0-9_]*) *(@[^@]*@ *)*(=|`)")
      # struct { ... } kName[] = { ... }: the variable after the type
      math(EXPR after "${depth} - 1")
      if(after EQUAL inner)
        set(name "${CMAKE_MATCH_1}")
      endif()
    endif()
    if(NOT name STREQUAL "" AND NOT name IN_LIST names)
      list(APPEND names "${name}")
    endif()
    math(EXPR depth "${depth} + ${opens} - ${closes}")
    if(NOT inner STREQUAL "" AND depth LESS inner)
      set(inner "")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

if(SHOW)
  unity_file_locals("${SHOW}" names)
  foreach(name IN LISTS names)
    message("${name}")
  endforeach()
  return()
endif()

if(NOT UNITS OR NOT EXISTS "${UNITS}")
  message(FATAL_ERROR "UNITS: the file of targets and units is missing (${UNITS})")
endif()
include("${UNITS}")

set(clashes "")
set(clash_count 0)
set(unit_count 0)
foreach(target IN LISTS VANTOR_UNITY_TARGETS)
  set(dir "${VANTOR_UNITY_DIR_${target}}")
  set(seen "")
  foreach(unit IN LISTS VANTOR_UNITY_UNITS_${target})
    math(EXPR unit_count "${unit_count} + 1")
    file(RELATIVE_PATH shown "${dir}" "${unit}")
    unity_file_locals("${unit}" names)
    foreach(entry IN LISTS names)
      string(REGEX REPLACE "=.*" "" name "${entry}")
      if(NOT DEFINED "first_${name}")
        set("first_${name}" "${shown}")
        set("entry_${name}" "${entry}")
        list(APPEND seen "${name}")
      elseif(NOT entry MATCHES "=" OR NOT entry STREQUAL "${entry_${name}}")
        math(EXPR clash_count "${clash_count} + 1")
        string(APPEND clashes "${target}: \"${name}\" is file-local in ${first_${name}} and ${shown}; "
          "give one a distinct name (units of a unity batch share one scope)\n")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS seen)
    unset("first_${name}")
    unset("entry_${name}")
  endforeach()
endforeach()

list(LENGTH VANTOR_UNITY_TARGETS target_count)
if(clashes)
  message("${clashes}")
  message(FATAL_ERROR "${clash_count} clash(es) of file-local names in unity targets")
endif()
message(STATUS "${target_count} targets, ${unit_count} units: file-local names are distinct within each target")
