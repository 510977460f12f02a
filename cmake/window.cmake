# The desktop window host on SDL2.
find_package(SDL2 CONFIG QUIET)
if(NOT TARGET SDL2::SDL2)
  message(FATAL_ERROR "SDL2 is missing: install Debian's libsdl2-dev (make deps).")
endif()

set(windowDir ${CMAKE_CURRENT_LIST_DIR}/../src/hosts/window)
add_library(quolvane_window STATIC
  ${windowDir}/key_buffer.cpp ${windowDir}/screenshot.cpp ${windowDir}/window_host.cpp
  ${windowDir}/window_run.cpp ${windowDir}/window_video.cpp)
target_link_libraries(quolvane_window PUBLIC quolvane_native SDL2::SDL2)

# Its own program, which quolvane starts for a window; a headless run loads none of SDL.
add_executable(quolvane_window_program ${windowDir}/window_main.cpp)
target_link_libraries(quolvane_window_program PRIVATE quolvane_window)
set_target_properties(quolvane_window_program PROPERTIES
  OUTPUT_NAME quolvane-window
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${QUOLVANE_WINDOW_PROGRAM_DIR})
