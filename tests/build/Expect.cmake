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
