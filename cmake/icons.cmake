# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Icons of the title's first letter, which the headless program renders at build time: for the
# install and the package, and one built into the window program.
set(QUOLVANE_PACKAGING ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(QUOLVANE_TITLE_FRAMES ${CMAKE_BINARY_DIR}/title-frames)
# Frame 000001 is the title, shown before the first pause; a fixed date keeps the icons the same every build.
set(titleFrame ${QUOLVANE_TITLE_FRAMES}/000001.png)
set(QUOLVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QUOLVANE_ICON_SIZES 16 24 32 48 64 128 256)

add_executable(quolvane_make_icon ${QUOLVANE_PACKAGING}/make_icon.cpp)
target_link_libraries(quolvane_make_icon PRIVATE PNG::PNG)

add_custom_command(OUTPUT ${titleFrame}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUOLVANE_TITLE_FRAMES}
  COMMAND quolvane --headless --date 2000-01-01 --frames ${QUOLVANE_TITLE_FRAMES}
  DEPENDS quolvane
  COMMENT "Rendering the title screen for the icons"
  VERBATIM)

foreach(size ${QUOLVANE_ICON_SIZES})
  set(folder ${QUOLVANE_ICON_DIR}/${size}x${size})
  add_custom_command(OUTPUT ${folder}/quolvane.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND quolvane_make_icon ${titleFrame} ${size} ${folder}/quolvane.png
    DEPENDS quolvane_make_icon ${titleFrame}
    VERBATIM)
  list(APPEND QUOLVANE_ICONS ${folder}/quolvane.png)
endforeach()
add_custom_target(quolvane_icons ALL DEPENDS ${QUOLVANE_ICONS})
