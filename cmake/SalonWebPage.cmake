# The browser page: the game compiled to salon.js and salon.wasm, the placeholder pack
# preloaded as salon.data (into /assets of the page's file system), and index.html, all
# in ${CMAKE_BINARY_DIR}/page, the folder a static server serves.
set(SALON_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

function(salon_web_page target)
  set(_page ${CMAKE_SOURCE_DIR}/src/platform/web/index.html)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                          ${SALON_WEB_PAGE_DIR})
  target_link_options(
    ${target}
    PRIVATE
    "SHELL:--preload-file ${SALON_ASSET_DIR}@/assets"
    "SHELL:--exclude-file ${SALON_ASSET_DIR}/.stamp"
    "-sALLOW_MEMORY_GROWTH=1"
    "-sINITIAL_MEMORY=67108864"
    "-sFETCH=1"
    "-sENVIRONMENT=web"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','addRunDependency','removeRunDependency']")
  set_target_properties(${target} PROPERTIES LINK_DEPENDS
                                             "${SALON_ASSET_DIR}/.stamp;${SALON_ASSET_DIR}/.sound-lengths;${_page}")
  configure_file(${_page} ${SALON_WEB_PAGE_DIR}/index.html COPYONLY)
endfunction()
