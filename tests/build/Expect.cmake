# expect(<what> <actual> <expected>): the build scripts' checks stop with
# both values when they differ.
function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n  got      [${actual}]\n  expected [${expected}]")
  endif()
endfunction()

# run_check(<root> <result-var> <output-var>): runs the check script SCRIPT
# on the tree ROOT, with its exit status and everything it printed.
function(run_check root result_var out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# expect_passes(<root> <what>): the check SCRIPT passes on the tree.
function(expect_passes root what)
  run_check("${root}" result out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} refused:\n${out}")
  endif()
endfunction()

# expect_named(<root> <what> <file> <line>...): the check SCRIPT fails on the
# tree and names each line of the file (a regular expression); what it
# printed is in CHECK_OUTPUT.
function(expect_named root what file)
  run_check("${root}" result out)
  if(result EQUAL 0)
    message(FATAL_ERROR "${what} passed:\n${out}")
  endif()
  foreach(line IN LISTS ARGN)
    if(NOT out MATCHES "${file}:${line}:")
      message(FATAL_ERROR "line ${line} of ${what} is not named:\n${out}")
    endif()
  endforeach()
  set(CHECK_OUTPUT "${out}" PARENT_SCOPE)
endfunction()
