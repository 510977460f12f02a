# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser build: quolvane.js and quolvane.wasm with the page around them, as static files.
set(QUOLVANE_WEB_OUTPUT ${CMAKE_BINARY_DIR}/web CACHE PATH "Folder that receives the page's static files")

set(browserDir ${CMAKE_SOURCE_DIR}/src/hosts/browser)
file(GLOB QUOLVANE_BROWSER_SOURCES CONFIGURE_DEPENDS ${browserDir}/*.cpp)
# The scripts run in this order, so they are named rather than globbed.
set(QUOLVANE_BROWSER_SCRIPTS ${browserDir}/address.js ${browserDir}/keyboard.js ${browserDir}/key_row.js
  ${browserDir}/layout.js ${browserDir}/menu_taps.js ${browserDir}/palette_switch.js ${browserDir}/picture_words.js ${browserDir}/print_picture.js ${browserDir}/print_worksheet.js ${browserDir}/qr_code.js ${browserDir}/restart.js ${browserDir}/save_picture.js
  ${browserDir}/screen.js ${browserDir}/text_rows.js ${browserDir}/text_view.js ${browserDir}/page_start.js)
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
  # Deep triples' numbers and long key scripts need more than the first 16 MB.
  -sALLOW_MEMORY_GROWTH
  "SHELL:--js-library ${QUOLVANE_BROWSER_LIBRARY}"
  ${preJsOptions})

set(pageFiles index.html quolvane.css language.js start.js manifest.webmanifest)
foreach(pageFile ${pageFiles})
  configure_file(${CMAKE_SOURCE_DIR}/web/${pageFile} ${QUOLVANE_WEB_OUTPUT}/${pageFile} COPYONLY)
endforeach()
# The QR code's encoder, from npm (npm ci), with its licence.
set(qrEncoder ${CMAKE_SOURCE_DIR}/node_modules/qrcode-generator/dist/qrcode.js)
if(NOT EXISTS ${qrEncoder})
  message(FATAL_ERROR "${qrEncoder} is missing: run npm ci at the top of the repository (make web does)")
endif()
configure_file(${qrEncoder} ${QUOLVANE_WEB_OUTPUT}/qrcode.js COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/web/qrcode.LICENSE.txt ${QUOLVANE_WEB_OUTPUT}/qrcode.LICENSE.txt COPYONLY)
list(APPEND pageFiles qrcode.js)
# The page's icons are the desktop's, in the same folders: icons/64x64/quolvane.png and so on.
set(desktop ${CMAKE_SOURCE_DIR}/packaging)
file(GLOB_RECURSE pageIcons CONFIGURE_DEPENDS RELATIVE ${desktop} ${desktop}/icons/*.png)
foreach(pageIcon ${pageIcons})
  configure_file(${desktop}/${pageIcon} ${QUOLVANE_WEB_OUTPUT}/${pageIcon} COPYONLY)
endforeach()

# The service worker caches every file of the page under a name made from their hash.
set(cachedFiles ${pageFiles} ${pageIcons} quolvane.js quolvane.wasm)
list(TRANSFORM cachedFiles PREPEND ${QUOLVANE_WEB_OUTPUT}/ OUTPUT_VARIABLE cachedPaths)
list(TRANSFORM pageFiles PREPEND ${QUOLVANE_WEB_OUTPUT}/ OUTPUT_VARIABLE pagePaths)
list(TRANSFORM pageIcons PREPEND ${QUOLVANE_WEB_OUTPUT}/ OUTPUT_VARIABLE iconPaths)
add_custom_command(OUTPUT ${QUOLVANE_WEB_OUTPUT}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service-worker.js
    -DOUTPUT=${QUOLVANE_WEB_OUTPUT}/service-worker.js "-DFILES=${cachedPaths}"
    -P ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
  # The program's target stands for quolvane.js and quolvane.wasm, which its link writes together.
  DEPENDS quolvane_browser ${pagePaths} ${iconPaths} ${CMAKE_SOURCE_DIR}/web/service-worker.js
    ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
  COMMENT "Naming the page's cache after its files"
  VERBATIM)
add_custom_target(quolvane_page ALL DEPENDS ${QUOLVANE_WEB_OUTPUT}/service-worker.js)
