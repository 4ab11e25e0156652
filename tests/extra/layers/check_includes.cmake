# cmake -DSOURCE_DIR=<src> -P check_includes.cmake
# Every include of the sources goes through the include roots of the layers: none climbs out
# of its folder with "..", and none names a path below the including file's own folder
# (that would find another layer's header beside the include roots). The executables' entry
# points at the top of the folder link every layer, so what they include is below them.
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE sources ${SOURCE_DIR}/*/*.h ${SOURCE_DIR}/*/*.cpp)
set(bad)
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    if(name MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND bad "${source}: ${line}")
    elseif(line MATCHES "\"" AND name MATCHES "/" AND EXISTS ${folder}/${name})
      list(APPEND bad "${source}: ${line} (found beside the file)")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "includes that bypass the layers' include roots:\n  ${text}")
endif()
