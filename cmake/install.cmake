# cmake --install: the program, its man page, its desktop entry, and icons of the title's first letter,
# which the headless host renders at build time.
foreach(size ${QUOLVANE_ICON_SIZES})
  install(FILES ${QUOLVANE_ICON_DIR}/${size}x${size}/quolvane.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(TARGETS quolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quolvane_window_program RUNTIME DESTINATION ${QUOLVANE_WINDOW_PROGRAM_DIR})
# The page's footer names the version of project().
configure_file(${QUOLVANE_PACKAGING}/quolvane.1 ${CMAKE_BINARY_DIR}/quolvane.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/quolvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUOLVANE_PACKAGING}/quolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
