# The SDL renderer's tests: frames drawn offscreen with the software renderer and compared
# with small stored references, and the desktop window driven under Xvfb. They need
# salon_sdl; the window tests skip themselves when Xvfb or xdotool is missing.
if(NOT SALON_HAVE_SDL)
  return()
endif()

set(SALON_RENDER_REFERENCES ${CMAKE_SOURCE_DIR}/tests/platform/sdl/reference)
set(SALON_RENDER_OUTPUT ${CMAKE_BINARY_DIR}/tests/render-output)

file(GLOB _render_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
add_executable(test_sdl_render ${_render_tests})
target_include_directories(test_sdl_render PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/render)
target_link_libraries(test_sdl_render PRIVATE salon_test_support salon_sdl GTest::gtest_main)
target_compile_definitions(test_sdl_render PRIVATE
                           SALON_RENDER_REFERENCES="${SALON_RENDER_REFERENCES}"
                           SALON_RENDER_OUTPUT="${SALON_RENDER_OUTPUT}")
gtest_discover_tests(test_sdl_render DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 300
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The real window under Xvfb, clicked with xdotool; skipped (exit 77) without those tools.
add_test(NAME desktop_window_play_button
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/render/desktop_window_test.sh $<TARGET_FILE:salon>)
set_tests_properties(desktop_window_play_button PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180
                     ENVIRONMENT "SDL_AUDIODRIVER=dummy")

# The window with SDL's OpenGL renderer (Mesa's llvmpipe under Xvfb), a demo's path played
# in it and each shot compared with the game's own drawing of the same moment; skipped
# (exit 77) without those tools or without GL on the display.
add_test(NAME desktop_window_gl_frames
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/render/gl_window_test.sh $<TARGET_FILE:salon>
                 ${SALON_PYTHON3})
set_tests_properties(desktop_window_gl_frames PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180
                     ENVIRONMENT "SDL_AUDIODRIVER=dummy")
