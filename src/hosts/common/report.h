// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The text with every control character, and every byte that is no UTF-8, shown as "?": a file name
// or a key script quoted in a message can then neither break its line nor reach a terminal as a
// command.
std::string oneLine(std::string_view text);

// A line for the user on stderr: every one starts with the program's name. It goes out in one write,
// so that the lines of two runs that share stderr never mix.
void report(std::ostream& err, std::string_view line);
