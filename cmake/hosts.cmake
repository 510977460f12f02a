# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hosts. What more than one of them needs goes into quolvane_host_common, which the page links too.
# As for the core, a library or program takes every source file of its folder.
set(hostsDir ${CMAKE_CURRENT_LIST_DIR}/../src/hosts)
file(GLOB hostCommonSources CONFIGURE_DEPENDS ${hostsDir}/common/*.cpp)
add_library(quolvane_host_common STATIC ${hostCommonSources})
target_link_libraries(quolvane_host_common PUBLIC quolvane_core)
target_include_directories(quolvane_host_common PUBLIC ${CMAKE_SOURCE_DIR}/src)

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/browser.cmake)
  return()
endif()

find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
# What the window and the headless run share: the command line, and the PNG writer, since the page has no libpng.
file(GLOB nativeSources CONFIGURE_DEPENDS ${hostsDir}/native/*.cpp)
add_library(quolvane_native STATIC ${nativeSources})
target_link_libraries(quolvane_native PUBLIC quolvane_host_common PRIVATE CLI11::CLI11 PNG::PNG ZLIB::ZLIB)
target_compile_definitions(quolvane_native PRIVATE QUOLVANE_VERSION_TEXT="${PROJECT_NAME} ${PROJECT_VERSION}")

file(GLOB headlessSources CONFIGURE_DEPENDS ${hostsDir}/headless/*.cpp)
add_library(quolvane_headless STATIC ${headlessSources})
target_link_libraries(quolvane_headless PUBLIC quolvane_native)

# The build tree lays the programs out as an install does, since quolvane finds the window program
# from its own path; build/quolvane points to the program.
include(GNUInstallDirs)
set(QUOLVANE_WINDOW_PROGRAM_DIR lib/quolvane)

# The launcher, which puts the hosts together and so is none of them: a headless run in its own
# process, or the window program in its place.
file(GLOB launcherSources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../src/launcher/*.cpp)
add_executable(quolvane ${launcherSources})
target_link_libraries(quolvane PRIVATE quolvane_headless)
file(RELATIVE_PATH windowProgramFromBin /${CMAKE_INSTALL_BINDIR} /${QUOLVANE_WINDOW_PROGRAM_DIR}/quolvane-window)
target_compile_definitions(quolvane PRIVATE QUOLVANE_WINDOW_PROGRAM="${windowProgramFromBin}")
set_target_properties(quolvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
file(CREATE_LINK ${CMAKE_INSTALL_BINDIR}/quolvane ${CMAKE_BINARY_DIR}/quolvane SYMBOLIC)

include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/window.cmake)
