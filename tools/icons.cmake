# The desktop icon (tools/make_icons.py): the hicolor theme's sizes in
# ${SALON_ICON_DIR}/hicolor, installed with the game. The browser build has no desktop menu.
if(EMSCRIPTEN)
  return()
endif()

set(SALON_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_icon_files)
foreach(size IN LISTS SALON_ICON_SIZES)
  list(APPEND _icon_files ${SALON_ICON_DIR}/hicolor/${size}x${size}/apps/salon.png)
endforeach()
list(JOIN SALON_ICON_SIZES "," _icon_sizes)
file(GLOB _art_modules CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art_*.py)

add_custom_command(
  OUTPUT ${_icon_files}
  COMMAND ${SALON_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/make_icons.py --out ${SALON_ICON_DIR}
          --name salon --sizes ${_icon_sizes}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_icons.py ${_art_modules}
  COMMENT "Drawing the desktop icon in ${SALON_ICON_DIR}"
  VERBATIM)
add_custom_target(salon_icons ALL DEPENDS ${_icon_files})
