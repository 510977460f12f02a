# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The text glyphs are committed (src/core/screen/glyph_bitmaps.cpp), so a build needs no font. make_glyphs
# writes them from Debian's console font, with GNU Unifont for any glyph it lacks: make glyphs writes the
# committed file, and the test glyphs_match_fonts writes it again and compares it byte for byte.
if(EMSCRIPTEN)
  return()
endif()
set(QUOLVANE_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA16.psf.gz CACHE FILEPATH "PSF console font")
set(QUOLVANE_UNIFONT /usr/share/unifont/unifont.hex CACHE FILEPATH "GNU Unifont hex file")
set(QUOLVANE_GLYPH_SOURCE ${CMAKE_SOURCE_DIR}/src/core/screen/glyph_bitmaps.cpp)

find_package(ZLIB REQUIRED)
add_executable(make_glyphs tools/make_glyphs.cpp src/core/screen/cp437.cpp)
target_include_directories(make_glyphs PRIVATE src/core)
target_link_libraries(make_glyphs PRIVATE quolvane_warnings ZLIB::ZLIB)

add_custom_target(glyphs
  COMMAND make_glyphs ${QUOLVANE_CONSOLE_FONT} ${QUOLVANE_UNIFONT} ${QUOLVANE_GLYPH_SOURCE}
  COMMENT "Writing src/core/screen/glyph_bitmaps.cpp from the fonts"
  VERBATIM)

# add_test before include(CTest): a test counts once testing is on, and only then.
set(glyphsMade ${CMAKE_BINARY_DIR}/generated-check/glyph_bitmaps.cpp)
add_test(NAME glyphs_match_fonts
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/generated/check_generated.sh glyphs bytes ${QUOLVANE_GLYPH_SOURCE}
    ${glyphsMade} $<TARGET_FILE:make_glyphs> ${QUOLVANE_CONSOLE_FONT} ${QUOLVANE_UNIFONT} ${glyphsMade})
set_tests_properties(glyphs_match_fonts PROPERTIES TIMEOUT 60)
