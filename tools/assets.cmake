# The placeholder asset pack: tools/make_assets.py draws, speaks and synthesises every file
# that assets/manifest lists into ${SALON_ASSET_DIR}. The stamp lives inside the pack, so
# deleting the pack, or touching the manifest or the generator, makes the next build redo it.

# Debian's interpreter carries python3-pil; a python3 earlier on PATH (pyenv, venv) may not.
find_program(SALON_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SALON_PYTHON3)
  find_program(SALON_PYTHON3 NAMES python3 REQUIRED)
endif()

set(SALON_ASSET_MANIFEST ${CMAKE_SOURCE_DIR}/assets/manifest)
set(SALON_ASSET_STAMP ${SALON_ASSET_DIR}/.stamp)
file(GLOB SALON_ASSET_TOOLS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.py)
# The desktop icon is drawn with the same art but is not part of the pack.
list(FILTER SALON_ASSET_TOOLS EXCLUDE REGEX "/make_icons\\.py$")

add_custom_command(
  OUTPUT ${SALON_ASSET_STAMP}
  COMMAND ${SALON_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/make_assets.py --manifest
          ${SALON_ASSET_MANIFEST} --out ${SALON_ASSET_DIR} --stamp ${SALON_ASSET_STAMP}
  DEPENDS ${SALON_ASSET_MANIFEST} ${SALON_ASSET_TOOLS}
  COMMENT "Generating the placeholder asset pack in ${SALON_ASSET_DIR}"
  VERBATIM)
add_custom_target(salon_assets ALL DEPENDS ${SALON_ASSET_STAMP})
