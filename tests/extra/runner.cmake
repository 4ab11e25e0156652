# The runner's end-to-end tests start the built game binary, so the platform test binary
# needs it (and the asset pack it loads) built first.
if(TARGET test_platform AND TARGET salon)
  add_dependencies(test_platform salon)
  target_compile_definitions(test_platform PRIVATE SALON_EXECUTABLE="$<TARGET_FILE:salon>")
endif()
if(TARGET test_platform AND TARGET salon_assets)
  add_dependencies(test_platform salon_assets)
endif()
# The demo scripts play again over the finite-duration particle pack (tools/).
if(TARGET test_platform AND TARGET salon_assets_finite_particles)
  add_dependencies(test_platform salon_assets_finite_particles)
  target_compile_definitions(test_platform
                             PRIVATE SALON_FINITE_PARTICLES_DIR="${SALON_FINITE_PARTICLES_DIR}")
endif()
