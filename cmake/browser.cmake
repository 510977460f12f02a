# The browser build: quolvane.js and quolvane.wasm with the page around them, as static files.
set(QUOLVANE_WEB_OUTPUT ${CMAKE_BINARY_DIR}/web CACHE PATH "Folder that receives the page's static files")

set(browserDir ${CMAKE_SOURCE_DIR}/src/hosts/browser)
set(QUOLVANE_BROWSER_SOURCES ${browserDir}/browser_host.cpp ${browserDir}/page_keys.cpp ${browserDir}/main.cpp)
set(QUOLVANE_BROWSER_SCRIPTS ${browserDir}/keyboard.js ${browserDir}/screen.js)
set(QUOLVANE_BROWSER_LIBRARY ${browserDir}/page_imports.js)

add_executable(quolvane_browser ${QUOLVANE_BROWSER_SOURCES})
target_link_libraries(quolvane_browser PRIVATE quolvane_host_common)
set_target_properties(quolvane_browser PROPERTIES
  OUTPUT_NAME quolvane
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${QUOLVANE_WEB_OUTPUT}
  LINK_DEPENDS "${QUOLVANE_BROWSER_SCRIPTS};${QUOLVANE_BROWSER_LIBRARY}")
# SHELL: keeps the repeated --pre-js from being merged into one.
list(TRANSFORM QUOLVANE_BROWSER_SCRIPTS PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE preJsOptions)
target_link_options(quolvane_browser PRIVATE
  -sENVIRONMENT=web
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=quolvane_waitForKey
  "SHELL:--js-library ${QUOLVANE_BROWSER_LIBRARY}"
  ${preJsOptions})

foreach(pageFile index.html quolvane.css)
  configure_file(${CMAKE_SOURCE_DIR}/web/${pageFile} ${QUOLVANE_WEB_OUTPUT}/${pageFile} COPYONLY)
endforeach()
