// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Screen;
class Host;

inline constexpr std::string_view numberPrompt = "Nummer? ";

// Asks at the text cursor, after numberPrompt, for the number of a list's row: digits, echoed as typed,
// Backspace, Enter and Esc. Any other key is refused at once, by a note on row 28 that names what the
// entry takes, and is not echoed; the row gets back what it held when the entry ends. The digits typed,
// or nothing after Esc.
std::optional<std::string> askNumber(Screen& screen, Host& host);
