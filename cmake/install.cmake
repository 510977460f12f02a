# cmake --install: the program, its man page, its desktop entry, and icons of the title's first letter,
# which the headless host renders at build time.
include(GNUInstallDirs)

set(QUOLVANE_PACKAGING ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(QUOLVANE_TITLE_FRAMES ${CMAKE_BINARY_DIR}/title-frames)
set(QUOLVANE_ICON_SIZES 48 64 128 256)

add_executable(quolvane_make_icon ${QUOLVANE_PACKAGING}/make_icon.cpp)
target_link_libraries(quolvane_make_icon PRIVATE PNG::PNG)

# Frame 000001 is the title, shown before the first pause; a fixed date keeps the icons the same every build.
add_custom_command(OUTPUT ${QUOLVANE_TITLE_FRAMES}/000001.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUOLVANE_TITLE_FRAMES}
  COMMAND quolvane --headless --date 2000-01-01 --frames ${QUOLVANE_TITLE_FRAMES}
  DEPENDS quolvane
  COMMENT "Rendering the title screen for the icons"
  VERBATIM)

foreach(size ${QUOLVANE_ICON_SIZES})
  set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(OUTPUT ${folder}/quolvane.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND quolvane_make_icon ${QUOLVANE_TITLE_FRAMES}/000001.png ${size} ${folder}/quolvane.png
    DEPENDS quolvane_make_icon ${QUOLVANE_TITLE_FRAMES}/000001.png
    VERBATIM)
  list(APPEND QUOLVANE_ICONS ${folder}/quolvane.png)
  install(FILES ${folder}/quolvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(quolvane_icons ALL DEPENDS ${QUOLVANE_ICONS})

install(TARGETS quolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The page's footer names the version of project().
configure_file(${QUOLVANE_PACKAGING}/quolvane.1 ${CMAKE_BINARY_DIR}/quolvane.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/quolvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUOLVANE_PACKAGING}/quolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
