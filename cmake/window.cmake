# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop window host on SDL2.
find_package(SDL2 CONFIG QUIET)
if(NOT TARGET SDL2::SDL2)
  message(FATAL_ERROR "SDL2 is missing: install Debian's libsdl2-dev (make deps).")
endif()
# Whether an X display has a window manager that does fullscreen is asked of X itself.
find_package(X11 REQUIRED)

# The 64 px icon, built into the window program for the window's own icon.
set(windowIconSource ${CMAKE_BINARY_DIR}/generated/window_icon_png.cpp)
add_custom_command(OUTPUT ${windowIconSource}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${QUOLVANE_ICON_DIR}/64x64/quolvane.png -DOUTPUT=${windowIconSource}
    -DNAME=windowIconPng -P ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  DEPENDS ${QUOLVANE_ICON_DIR}/64x64/quolvane.png ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
  VERBATIM)

set(windowDir ${CMAKE_CURRENT_LIST_DIR}/../src/hosts/window)
# The whole folder but the program's main, so that the window tests can link the library.
file(GLOB windowSources CONFIGURE_DEPENDS ${windowDir}/*.cpp)
list(FILTER windowSources EXCLUDE REGEX "/window_main\\.cpp$")
add_library(quolvane_window STATIC ${windowSources} ${windowIconSource})
target_link_libraries(quolvane_window PUBLIC quolvane_native SDL2::SDL2 PRIVATE PNG::PNG X11::X11)

# Its own program, which quolvane starts for a window; a headless run loads none of SDL.
add_executable(quolvane_window_program ${windowDir}/window_main.cpp)
target_link_libraries(quolvane_window_program PRIVATE quolvane_window)
set_target_properties(quolvane_window_program PROPERTIES
  OUTPUT_NAME quolvane-window
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${QUOLVANE_WINDOW_PROGRAM_DIR})
