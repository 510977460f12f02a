# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The icons, the title's first letter, are committed (packaging/icons): 16 to 256 px for the install,
# the package and the page, and the 64 px one built into the window program. make icons draws them
# again from the title screen of a headless run; the test icons_match_title draws them once more and
# compares them pixel for pixel.
set(QUOLVANE_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(QUOLVANE_ICON_DIR ${QUOLVANE_PACKAGING}/icons)
set(QUOLVANE_ICON_SIZES 16 24 32 48 64 128 256)

add_executable(quolvane_make_icon ${QUOLVANE_PACKAGING}/make_icon.cpp)
target_link_libraries(quolvane_make_icon PRIVATE PNG::PNG)

set(drawIcons bash ${QUOLVANE_PACKAGING}/draw_icons.sh $<TARGET_FILE:quolvane> $<TARGET_FILE:quolvane_make_icon>)
add_custom_target(icons
  COMMAND ${drawIcons} ${QUOLVANE_ICON_DIR} ${QUOLVANE_ICON_SIZES}
  COMMENT "Drawing packaging/icons from the title screen"
  VERBATIM)

# add_test before include(CTest): a test counts once testing is on, and only then.
set(iconsMade ${CMAKE_BINARY_DIR}/generated-check/icons)
add_test(NAME icons_match_title
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/generated/check_generated.sh icons pixels ${QUOLVANE_ICON_DIR} ${iconsMade}
    ${drawIcons} ${iconsMade} ${QUOLVANE_ICON_SIZES})
set_tests_properties(icons_match_title PROPERTIES TIMEOUT 60)
