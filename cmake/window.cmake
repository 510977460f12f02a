# The desktop window host on SDL2.
find_package(SDL2 CONFIG QUIET)
if(NOT TARGET SDL2::SDL2)
  message(FATAL_ERROR "SDL2 is missing: install Debian's libsdl2-dev (make deps).")
endif()

file(GLOB QUOLVANE_WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../src/hosts/window/*.cpp)
add_library(quolvane_window STATIC ${QUOLVANE_WINDOW_SOURCES})
target_link_libraries(quolvane_window PUBLIC quolvane_core quolvane_headless SDL2::SDL2)
