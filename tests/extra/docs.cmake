# The pictures in docs/ show what the game draws: scripts/docs-shots.py --check makes them
# again from the built game and pack and fails when one no longer matches (remake them with
# scripts/docs-shots.py). Needs the game and the pack, which every build makes.
if(NOT TARGET salon OR NOT SALON_PYTHON3)
  return()
endif()
add_test(NAME docs_pictures_match_the_game
         COMMAND ${SALON_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/docs-shots.py --build ${CMAKE_BINARY_DIR}
                 --pack ${SALON_ASSET_DIR} --check)
set_tests_properties(docs_pictures_match_the_game PROPERTIES TIMEOUT 300
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
