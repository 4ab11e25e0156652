# The browser build (emcmake): SDL2, zlib, libpng and pugixml compiled with emcc from
# Debian's source packages by web-libraries.sh into the build folder, once; later
# configures find them there. The targets carry the names the native build's packages give,
# so the source folders link the same way. No libcurl (HTTP goes through the browser's
# fetch) and no SDL_mixer or FFmpeg (the browser decodes sound).
set(SALON_WEB_DEPS ${CMAKE_BINARY_DIR}/deps)
set(_prefix ${SALON_WEB_DEPS}/prefix)
if(NOT EXISTS ${_prefix}/lib/libSDL2.a OR NOT EXISTS ${_prefix}/lib/libpugixml.a
   OR NOT EXISTS ${_prefix}/lib/libpng.a OR NOT EXISTS ${_prefix}/lib/libz.a
   OR NOT EXISTS ${_prefix}/include/nlohmann/json.hpp)
  include(ProcessorCount)
  ProcessorCount(_jobs)
  message(STATUS "Salon: building the browser's libraries into ${SALON_WEB_DEPS}")
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web-libraries.sh ${SALON_WEB_DEPS}
                          ${_jobs} RESULT_VARIABLE _built)
  if(NOT _built EQUAL 0)
    message(FATAL_ERROR "Salon: the browser's libraries did not build (see above)")
  endif()
endif()

function(_salon_web_library name lib)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGN}"
                                           INTERFACE_LINK_LIBRARIES "${lib}")
endfunction()

# SDL's own headers first: emscripten's sysroot carries an SDL 1 of its own.
_salon_web_library(PkgConfig::SDL2 ${_prefix}/lib/libSDL2.a ${_prefix}/include/SDL2)
_salon_web_library(ZLIB::ZLIB ${_prefix}/lib/libz.a ${_prefix}/include)
_salon_web_library(PNG::PNG "${_prefix}/lib/libpng.a;ZLIB::ZLIB" ${_prefix}/include)
_salon_web_library(PkgConfig::PUGIXML ${_prefix}/lib/libpugixml.a ${_prefix}/include)
# One thread: the browser's main loop runs everything.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(SALON_HAVE_SDL ON)
set(SALON_HAVE_JNI OFF)
set(SALON_TESTS OFF)
set(SALON_BENCH OFF)
message(STATUS "Salon: browser build, libraries from ${_prefix}")

# The game's code reports some bad input (script lines, settings values) by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
