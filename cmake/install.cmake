# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake --install and the Debian package: the program and its window program, the man page, the
# desktop entry and AppStream data under the application's id, the icons, the changelog and the
# copyright file.
set(QUOLVANE_APP_ID org.quolvane.quolvane)
set(QUOLVANE_MAINTAINER "quolvane maintainers <maintainers@users.noreply.c-seed-9af70e68.example>")

install(TARGETS quolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quolvane_window_program RUNTIME DESTINATION ${QUOLVANE_WINDOW_PROGRAM_DIR})

# The man page's footer names the version of project(), as does the changelog's entry. Both are
# gzipped, as Debian has them: with no name or time stamp (-n), so that every build gives the same
# bytes. At configure time, which runs again when either changes, so that the run preset, which
# builds nothing but the programs, installs them too.
foreach(document quolvane.1 changelog)
  configure_file(${QUOLVANE_PACKAGING}/${document} ${CMAKE_BINARY_DIR}/${document} @ONLY)
  execute_process(COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/${document} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/quolvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${QUOLVANE_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${QUOLVANE_PACKAGING}/${QUOLVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUOLVANE_PACKAGING}/${QUOLVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${QUOLVANE_ICON_SIZES})
  install(FILES ${QUOLVANE_ICON_DIR}/${size}x${size}/quolvane.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# make package: a .deb for /usr, whose dependencies dpkg-shlibdeps finds in the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${QUOLVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "step through the tree of Pythagorean triples and see each one drawn")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Every primitive Pythagorean triple has three children, made by
the sequences A, S and D, and one parent. quolvane steps through this tree
with single keys and draws the current triple with all its ancestors in one
of five constructions: in a desktop window, or headless from a key script
that writes PNG pictures and text.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
