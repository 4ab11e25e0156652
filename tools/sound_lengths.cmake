# The lengths of the pack's sounds, as the native runner's FFmpeg probe gives them, for the
# browser build's runner (which has no FFmpeg): tools/sound_lengths.cpp writes them into
# ${SALON_ASSET_DIR}/.sound-lengths, preloaded with the pack. The browser build compiles the
# tool for this machine with its own compiler; a native build builds it as a plain target,
# so it stays compiled and warning-free.
set(_lengths_sources ${CMAKE_CURRENT_LIST_DIR}/sound_lengths.cpp
                     ${CMAKE_SOURCE_DIR}/src/platform/ffmpeg/SoundDuration.cpp
                     ${CMAKE_SOURCE_DIR}/src/platform/ffmpeg/FfmpegInput.cpp
                     ${CMAKE_SOURCE_DIR}/src/platform/ffmpeg/SoundFileLimit.cpp)
if(EMSCRIPTEN)
  find_program(SALON_HOST_CXX NAMES c++ g++ PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  # The machine's own FFmpeg, not emscripten's sysroot (which has none).
  execute_process(
    COMMAND env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_PATH -u PKG_CONFIG_SYSROOT_DIR
            /usr/bin/pkg-config --cflags --libs libavformat libavcodec libavutil
    OUTPUT_VARIABLE _ffmpeg_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _found)
  if(NOT _found EQUAL 0)
    message(FATAL_ERROR "The browser build needs this machine's FFmpeg (libavformat-dev) to "
                        "measure the pack's sounds")
  endif()
  separate_arguments(_ffmpeg_flags UNIX_COMMAND "${_ffmpeg_flags}")
  set(_tool ${CMAKE_BINARY_DIR}/host/salon_sound_lengths)
  add_custom_command(
    OUTPUT ${_tool}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
    COMMAND ${SALON_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${_lengths_sources}
            ${_ffmpeg_flags} -o ${_tool}
    DEPENDS ${_lengths_sources}
    COMMENT "Building the sound length tool for this machine"
    VERBATIM)
  set(_table ${SALON_ASSET_DIR}/.sound-lengths)
  add_custom_command(
    OUTPUT ${_table}
    COMMAND ${_tool} ${SALON_ASSET_DIR} ${_table}
    DEPENDS ${_tool} ${SALON_ASSET_DIR}/.stamp
    COMMENT "Measuring the pack's sounds"
    VERBATIM)
  add_custom_target(salon_sound_lengths ALL DEPENDS ${_table})
  # The pack's stamp is salon_assets' output: built there first, so that this target never
  # runs the generator a second time beside it.
  add_dependencies(salon_sound_lengths salon_assets)
else()
  add_executable(salon_sound_lengths ${CMAKE_CURRENT_LIST_DIR}/sound_lengths.cpp)
  target_link_libraries(salon_sound_lengths PRIVATE salon_ffmpeg)
endif()
