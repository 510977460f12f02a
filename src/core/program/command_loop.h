// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct Program;

// Reads keys and runs commands until Q or the host's stop; the first pass runs E without reading a key.
void runCommandLoop(Program& program);

// The command that a key's text reads as, 0 for none: its first character that is a command, upper-cased;
// for a key without a character (NUL and its scan code), the command its scan code stands for.
char commandOfKey(std::string_view keyText);
