# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The text glyphs come from Debian's console font, with GNU Unifont for any glyph it lacks.
# They are turned into a source file at build time; no bitmap is kept in the repository. The page build
# makes the same file: its make_glyphs runs under node, which the toolchain names as the emulator.
set(QUOLVANE_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA16.psf.gz CACHE FILEPATH "PSF console font")
set(QUOLVANE_UNIFONT /usr/share/unifont/unifont.hex CACHE FILEPATH "GNU Unifont hex file")

if(NOT EXISTS ${QUOLVANE_CONSOLE_FONT})
  message(FATAL_ERROR "${QUOLVANE_CONSOLE_FONT} is missing: install Debian's console-setup-linux (make deps).")
endif()
if(NOT EXISTS ${QUOLVANE_UNIFONT})
  message(FATAL_ERROR "${QUOLVANE_UNIFONT} is missing: install Debian's unifont (make deps).")
endif()

add_executable(make_glyphs tools/make_glyphs.cpp src/core/screen/cp437.cpp)
target_include_directories(make_glyphs PRIVATE src/core)
target_link_libraries(make_glyphs PRIVATE quolvane_warnings)
if(EMSCRIPTEN)
  # Synchronous compilation reads the .wasm from disk; the asynchronous one would ask node's fetch for it.
  target_link_options(make_glyphs PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
endif()

# gzip, not zlib: the page's toolchain has no zlib of its own.
set(fontCopy ${CMAKE_BINARY_DIR}/generated/console-font.psf)
set(QUOLVANE_GLYPH_SOURCE ${CMAKE_BINARY_DIR}/generated/glyph_bitmaps.cpp)
add_custom_command(
  OUTPUT ${fontCopy}
  COMMAND ${CMAKE_COMMAND} -E copy ${QUOLVANE_CONSOLE_FONT} ${fontCopy}.gz
  COMMAND gzip -d -f ${fontCopy}.gz
  DEPENDS ${QUOLVANE_CONSOLE_FONT}
  VERBATIM)
add_custom_command(
  OUTPUT ${QUOLVANE_GLYPH_SOURCE}
  COMMAND make_glyphs ${fontCopy} ${QUOLVANE_UNIFONT} ${QUOLVANE_GLYPH_SOURCE}
  DEPENDS make_glyphs ${fontCopy} ${QUOLVANE_UNIFONT}
  COMMENT "Building the code page 437 glyphs"
  VERBATIM)
