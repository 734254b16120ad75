# build:StartLibraries: the program's start loads none of the libraries its
# modules wrap (Module.Api.h) nor libcurl (loaded on first use, Sys.Curl.h),
# and every module lies next to the program.
#   cmake -DPROGRAM=<Vantor> -DMODULES=a,b [-DCURL_AT_START=ON] -P VantorStartLibraries.cmake
# The list is those libraries and what only they bring in. CURL_AT_START:
# the sanitizer builds link libcurl at start (core/CMakeLists.txt).
set(wrapped libQt6Pdf libQt6PdfWidgets libQt6Charts libQt6OpenGLWidgets libQt6Multimedia libQt6PrintSupport
  libcups libqrencode libxlsxwriter libpulse libsndfile)
if(NOT CURL_AT_START)
  list(APPEND wrapped libcurl librtmp libssh2 libldap)
endif()
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed (${status})")
endif()
set(found)
foreach(lib ${wrapped})
  if(loaded MATCHES "(^|[\n\t /])${lib}\\.so")
    list(APPEND found ${lib})
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "The program loads at start what only its modules should: ${found}\n"
    "(link it into a module of ui/framework/modules instead; libcurl goes through Sys.Curl.h)")
endif()
get_filename_component(bin "${PROGRAM}" DIRECTORY)
string(REPLACE "," ";" modules "${MODULES}")
foreach(module ${modules})
  if(NOT EXISTS "${bin}/vantor-module-${module}.so")
    message(FATAL_ERROR "Missing next to the program: vantor-module-${module}.so")
  endif()
endforeach()
string(REGEX MATCHALL "\n" lines "${loaded}")
list(LENGTH lines count)
message(STATUS "The program loads ${count} libraries at start; none of the modules' own.")
