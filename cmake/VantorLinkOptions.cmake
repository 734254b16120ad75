# Link options that shorten the program's start (applied once, from the root
# CMakeLists, to every target):
#   -O1                     the linker's own optimisation of the dynamic tables;
#   --as-needed             no dependency on a shared library the target does not use
#                           (every library loaded at start costs its relocations);
#   -z pack-relative-relocs compact relative relocations (glibc 2.36 and later):
#                           far fewer pages read while the program is loaded.
# Each is used only when the linker takes it.
include(CheckLinkerFlag)
function(vantor_link_options)
  set(wanted "-Wl,-O1" "-Wl,--as-needed" "-Wl,-z,pack-relative-relocs")
  foreach(flag IN LISTS wanted)
    string(MAKE_C_IDENTIFIER "VANTOR_LD${flag}" var)
    check_linker_flag(CXX "${flag}" ${var})
    if(${var})
      add_link_options("${flag}")
    endif()
  endforeach()
endfunction()
