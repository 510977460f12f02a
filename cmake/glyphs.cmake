# The text glyphs come from Debian's console font, with GNU Unifont for any glyph it lacks.
# They are turned into a source file at build time; no bitmap is kept in the repository.
set(QUOLVANE_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA16.psf.gz CACHE FILEPATH "PSF console font")
set(QUOLVANE_UNIFONT /usr/share/unifont/unifont.hex CACHE FILEPATH "GNU Unifont hex file")
set(QUOLVANE_GLYPH_SOURCE "" CACHE FILEPATH "A glyph source made by an earlier native build")

if(QUOLVANE_GLYPH_SOURCE STREQUAL "")
  if(NOT EXISTS ${QUOLVANE_CONSOLE_FONT})
    message(FATAL_ERROR "${QUOLVANE_CONSOLE_FONT} is missing: install Debian's console-setup-linux (make deps).")
  endif()
  if(NOT EXISTS ${QUOLVANE_UNIFONT})
    message(FATAL_ERROR "${QUOLVANE_UNIFONT} is missing: install Debian's unifont (make deps).")
  endif()
  find_package(ZLIB REQUIRED)
  add_executable(make_glyphs tools/make_glyphs.cpp src/screen/cp437.cpp)
  target_include_directories(make_glyphs PRIVATE src)
  target_link_libraries(make_glyphs PRIVATE ZLIB::ZLIB)
  set(QUOLVANE_GLYPH_SOURCE ${CMAKE_BINARY_DIR}/generated/glyph_bitmaps.cpp)
  add_custom_command(
    OUTPUT ${QUOLVANE_GLYPH_SOURCE}
    COMMAND make_glyphs ${QUOLVANE_CONSOLE_FONT} ${QUOLVANE_UNIFONT} ${QUOLVANE_GLYPH_SOURCE}
    DEPENDS make_glyphs ${QUOLVANE_CONSOLE_FONT} ${QUOLVANE_UNIFONT}
    COMMENT "Building the code page 437 glyphs")
endif()
