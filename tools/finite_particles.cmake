# A test pack: the placeholder pack's particle files with every duration finite
# (tools/finite_particles.py), in ${SALON_FINITE_PARTICLES_DIR}. Played with
# `salon --assets ${SALON_FINITE_PARTICLES_DIR}` (the rest comes from the placeholder pack),
# it makes systems end and remove themselves as those of real art packs do.
set(SALON_FINITE_PARTICLES_DIR ${CMAKE_BINARY_DIR}/assets-finite-particles)
set(SALON_FINITE_PARTICLES_DIR ${SALON_FINITE_PARTICLES_DIR} PARENT_SCOPE)
set(SALON_FINITE_PARTICLES_STAMP ${SALON_FINITE_PARTICLES_DIR}/.stamp)

add_custom_command(
  OUTPUT ${SALON_FINITE_PARTICLES_STAMP}
  COMMAND ${SALON_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/finite_particles.py --from ${SALON_ASSET_DIR}
          --out ${SALON_FINITE_PARTICLES_DIR} --stamp ${SALON_FINITE_PARTICLES_STAMP}
  DEPENDS ${SALON_ASSET_STAMP} ${CMAKE_CURRENT_LIST_DIR}/finite_particles.py
  COMMENT "Copying the particle files with finite durations into ${SALON_FINITE_PARTICLES_DIR}"
  VERBATIM)
add_custom_target(salon_assets_finite_particles ALL DEPENDS ${SALON_FINITE_PARTICLES_STAMP})
add_dependencies(salon_assets_finite_particles salon_assets)
