# cmake -DCOMPILER=<c++> -DDIRS_FILE=<file> -DHEADER=<name> -DEXPECT=<found|missing>
#       -DWORK=<dir> -P probe_include.cmake
# Compiles one line, #include "<HEADER>", with the include roots a layer compiles with
# (DIRS_FILE sets `dirs`), and checks that the header is found or missing as expected.
cmake_policy(VERSION 3.25)
include(${DIRS_FILE})
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER "${HEADER}" id)
set(probe ${WORK}/${id}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
set(flags)
foreach(dir IN LISTS dirs)
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCH "${HEADER}[^\n]*(No such file|not found)" not_found "${out}")
if(EXPECT STREQUAL "missing")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} is reachable, but must not be")
  elseif(NOT not_found)
    message(FATAL_ERROR "the probe failed for another reason:\n${out}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "${HEADER} must be reachable:\n${out}")
endif()
