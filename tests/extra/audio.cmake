# Audio fixtures, made at build time so no binary audio is committed: one short tone in each
# format the game ships (WAV, MP3, AAC in M4A), 0.75 s each, at differing rates and channel
# counts so the mixer's conversion is exercised.
find_program(SALON_FFMPEG ffmpeg)
if(SALON_FFMPEG)
  set(SALON_AUDIO_FIXTURE_DIR ${CMAKE_BINARY_DIR}/tests/audio-fixtures)
  set(_tone -nostdin -hide_banner -loglevel error -y -f lavfi -i)
  set(_fixtures)
  # The MP3 without an Xing/Info frame is one whose length FFmpeg can only estimate.
  foreach(entry "tone.wav|22050|1|pcm_s16le" "tone.mp3|44100|2|libmp3lame"
                "tone-no-xing.mp3|44100|2|libmp3lame|-write_xing|0" "tone.m4a|48000|2|aac")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 _name)
    list(GET entry 1 _rate)
    list(GET entry 2 _channels)
    list(GET entry 3 _codec)
    set(_extra)
    list(LENGTH entry _fields)
    if(_fields GREATER 4)
      list(SUBLIST entry 4 -1 _extra)
    endif()
    add_custom_command(
      OUTPUT ${SALON_AUDIO_FIXTURE_DIR}/${_name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_AUDIO_FIXTURE_DIR}
      COMMAND ${SALON_FFMPEG} ${_tone} sine=frequency=440:sample_rate=${_rate}:duration=0.75
              -ac ${_channels} -c:a ${_codec} ${_extra} ${SALON_AUDIO_FIXTURE_DIR}/${_name}
      COMMENT "Audio fixture ${_name}"
      VERBATIM)
    list(APPEND _fixtures ${SALON_AUDIO_FIXTURE_DIR}/${_name})
  endforeach()
  add_custom_target(salon_audio_fixtures DEPENDS ${_fixtures})

  if(TARGET test_platform)
    add_dependencies(test_platform salon_audio_fixtures)
    target_compile_definitions(test_platform PRIVATE
                               SALON_AUDIO_FIXTURES="${SALON_AUDIO_FIXTURE_DIR}")
  endif()
endif()

# The SDL_mixer backend's tests need salon_sdl and run on SDL's dummy audio driver.
if(SALON_HAVE_SDL)
  file(GLOB_RECURSE _sdl_audio_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/audio/*.cpp)
  if(_sdl_audio_tests)
    add_executable(test_sdl_audio ${_sdl_audio_tests})
    target_link_libraries(test_sdl_audio PRIVATE salon_test_support salon_sdl GTest::gtest_main)
    if(SALON_FFMPEG)
      add_dependencies(test_sdl_audio salon_audio_fixtures)
      target_compile_definitions(test_sdl_audio PRIVATE
                                 SALON_AUDIO_FIXTURES="${SALON_AUDIO_FIXTURE_DIR}")
    endif()
    gtest_discover_tests(test_sdl_audio DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  endif()
endif()
