# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Boost.Multiprecision's cpp_int holds the triples exactly; it is header-only. The compiler sees a folder
# that holds nothing but boost/, so that the page's compiler never meets the host's other headers, and
# sees it as a system folder, since Boost 1.74 warns under C++20 and the warnings would stop -Werror.
find_path(QUOLVANE_BOOST_ROOT boost/multiprecision/cpp_int.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUOLVANE_BOOST_ROOT)
  message(FATAL_ERROR "Boost.Multiprecision is missing: install Debian's libboost-dev (make deps).")
endif()
set(QUOLVANE_BOOST_ONLY ${CMAKE_BINARY_DIR}/boost-only)
file(MAKE_DIRECTORY ${QUOLVANE_BOOST_ONLY})
file(CREATE_LINK ${QUOLVANE_BOOST_ROOT}/boost ${QUOLVANE_BOOST_ONLY}/boost SYMBOLIC)
target_include_directories(quolvane_core SYSTEM PUBLIC ${QUOLVANE_BOOST_ONLY})
