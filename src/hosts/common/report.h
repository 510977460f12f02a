// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string_view>

// A line for the user on stderr: every one starts with the program's name.
inline void report(std::ostream& err, std::string_view line) { err << "quolvane: " << line << '\n'; }
