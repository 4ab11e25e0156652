# The desktop install: bin/salon, its placeholder pack in share/salon (the binary finds it
# relative to its own file, so any prefix works), the menu entry, the icon in the hicolor
# sizes, a manual page made from --help and the package's documents; and cpack's Debian
# package of exactly that (cpack -G DEB in the build folder).
include(GNUInstallDirs)

set(_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/salon)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(_data_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Where the binary looks for its pack, relative to its own folder (../share/salon).
file(RELATIVE_PATH _pack_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/salon)
target_compile_definitions(salon PRIVATE SALON_INSTALLED_ASSETS="${_pack_from_bin}")

# Debian keeps games in /usr/games: the package takes the binary from its own component,
# which a plain install leaves out (the pack lies at ../share/salon from either folder).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME salon)
install(TARGETS salon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT salon_bin)
install(TARGETS salon RUNTIME DESTINATION games COMPONENT salon_games EXCLUDE_FROM_ALL)
# The generator's own bookkeeping (.stamp, .pack-files) stays in the build.
install(DIRECTORY ${SALON_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/salon
        FILE_PERMISSIONS ${_data_permissions} PATTERN ".*" EXCLUDE)
install(FILES ${_packaging}/salon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        PERMISSIONS ${_data_permissions})
install(DIRECTORY ${SALON_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILE_PERMISSIONS ${_data_permissions})

# Debian keeps manual pages and the changelog compressed, without a name or a time inside.
find_program(SALON_GZIP gzip REQUIRED)
set(_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
add_custom_command(
  OUTPUT ${_changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${_packaging}/changelog ${_changelog}
  COMMAND ${SALON_GZIP} -9nf ${_changelog}
  DEPENDS ${_packaging}/changelog
  VERBATIM)
add_custom_target(salon_changelog ALL DEPENDS ${_changelog}.gz)
install(FILES ${_packaging}/copyright ${_changelog}.gz DESTINATION ${_doc_dir}
        PERMISSIONS ${_data_permissions})
file(STRINGS ${_packaging}/changelog _latest LIMIT_COUNT 1)
if(NOT _latest MATCHES "^salon \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog does not start with version ${PROJECT_VERSION}: "
                  "add an entry for it")
endif()

# The manual page is made from `salon --help` by a script of ours (SalonManual.cmake).
set(_man ${CMAKE_CURRENT_BINARY_DIR}/packaging/salon.6)
add_custom_command(
  OUTPUT ${_man}.gz
  COMMAND ${CMAKE_COMMAND} -DSALON=$<TARGET_FILE:salon> -DOUT=${_man} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_LIST_DIR}/SalonManual.cmake
  COMMAND ${SALON_GZIP} -9nf ${_man}
  DEPENDS salon ${CMAKE_CURRENT_LIST_DIR}/SalonManual.cmake
  COMMENT "Writing the manual page from salon --help"
  VERBATIM)
add_custom_target(salon_manual ALL DEPENDS ${_man}.gz)
install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 PERMISSIONS ${_data_permissions})

# The Debian package. Its dependencies are the libraries the binary links, as
# dpkg-shlibdeps finds them.
set(SALON_PACKAGE_MAINTAINER "Salon developers <salon@example.org>"
    CACHE STRING "Maintainer line of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME salon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Salon developers")
set(CPACK_PACKAGE_CONTACT ${SALON_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL salon salon_games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SALON_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "beauty-salon game for children")
# cpack puts the summary first, then these lines indented, an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Salon is a touch-driven game: pick one of four girls and pamper her with a
face pack, makeup, a hair spa, a back spa, a new haircut and a dress-up, with
a finger or the mouse, in a window on the desktop.

This package carries placeholder pictures and sounds that the game's build
draws and synthesises; a real art pack can be given with --assets.")
include(CPack)
