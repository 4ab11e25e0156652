# The layers as the build enforces them: no source reaches a header around the include
# roots, and each layer compiles with the headers of the layers below it and of no other.
add_test(NAME layers_includes
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -P
                 ${CMAKE_CURRENT_LIST_DIR}/layers/check_includes.cmake)

# layer | header | found or missing
set(_layer_probes
    "salon_engine|base/Layout.h|missing"
    "salon_base|toolkit/QelImage.h|missing"
    "salon_toolkit|screens/HelloWorld.h|missing"
    "salon_toolkit|base/Layout.h|found"
    "salon_host|toolkit/QelImage.h|missing"
    "salon_screens|app/AppDelegate.h|missing"
    "salon_screens|activities/shell/Stage.h|missing"
    "salon_activity_shell|activities/makeover/MakeOver_1.h|missing"
    "salon_activity_makeover|activities/makeup/MakeUp_2.h|missing"
    "salon_activity_makeover|activities/shell/Stage.h|found"
    "salon_app|screens/HelloWorld.h|found"
    "salon_launch|platform/headless/Script.h|missing"
    "salon_headless|platform/launch/RunOptions.h|found"
    "salon_headless|app/HostEntry.h|missing")
if(TARGET salon_sdl)
  list(APPEND _layer_probes "salon_sdl|platform/headless/HeadlessRunner.h|missing"
       "salon_sdl|platform/launch/RunOptions.h|found" "salon_headless|platform/sdl/SdlRenderer.h|missing")
endif()
if(TARGET salon_jni)
  list(APPEND _layer_probes "salon_jni|app/HostEntry.h|missing")
endif()

set(_probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_probes)
set(_probed_layers)
foreach(_probe IN LISTS _layer_probes)
  string(REPLACE "|" ";" _probe "${_probe}")
  list(GET _probe 0 _layer)
  list(GET _probe 1 _header)
  list(GET _probe 2 _expect)
  # The include roots the layer's own sources compile with, its link graph's included.
  set(_dirs_file ${_probe_dir}/${_layer}.cmake)
  if(NOT _layer IN_LIST _probed_layers)
    file(GENERATE OUTPUT ${_dirs_file}
         CONTENT "set(dirs \"$<TARGET_PROPERTY:${_layer},INCLUDE_DIRECTORIES>\")\n")
    list(APPEND _probed_layers ${_layer})
  endif()
  add_test(NAME layers_${_layer}_${_expect}_${_header}
           COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DDIRS_FILE=${_dirs_file}
                   -DHEADER=${_header} -DEXPECT=${_expect} -DWORK=${_probe_dir}/${_layer} -P
                   ${CMAKE_CURRENT_LIST_DIR}/layers/probe_include.cmake)
endforeach()
