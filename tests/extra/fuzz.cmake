# Fuzz targets: every tests/fuzz/fuzz_<name>.cpp defines LLVMFuzzerTestOneInput; its seed
# inputs live in tests/fuzz/corpus/<name>/.
#
# - With -DSALON_FUZZ=ON and clang: each becomes a libFuzzer program fuzz_<name>, and the
#   engine is instrumented for coverage (scripts/fuzz.sh builds and runs them).
# - Otherwise (the normal build, any compiler): each becomes replay_fuzz_<name>, which
#   runs the target once over its seed inputs as an ordinary test.
file(GLOB _fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)

if(SALON_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "SALON_FUZZ needs clang (libFuzzer); building the replay tests instead")
endif()

# Targets reach the engine, the headless runner (its script reader) and the game (the host's
# callbacks); the linker takes only what each one uses.
set(_fuzz_libraries salon_game salon_headless salon_engine)

if(SALON_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  get_property(_layers GLOBAL PROPERTY SALON_LAYERS)
  foreach(_lib IN LISTS _layers)
    target_compile_options(${_lib} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  foreach(_src IN LISTS _fuzz_sources)
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    target_compile_options(${_name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${_name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${_name} PRIVATE ${_fuzz_libraries})
  endforeach()
else()
  foreach(_src IN LISTS _fuzz_sources)
    get_filename_component(_name ${_src} NAME_WE)
    string(REGEX REPLACE "^fuzz_" "" _corpus ${_name})
    set(_corpus_dir ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${_corpus})
    add_executable(replay_${_name} ${_src} ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzReplay.cpp)
    target_link_libraries(replay_${_name} PRIVATE ${_fuzz_libraries})
    if(EXISTS ${_corpus_dir})
      add_test(NAME replay_${_name} COMMAND replay_${_name} ${_corpus_dir})
    endif()
  endforeach()
endif()
