// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "notation/colour_roles.h"

struct Screen;

// The menu bar on row 1 shows each word in menuWordColumns columns: its first letter, the key of its
// command, in hotLetterColour, then the rest of the word, cut to fit and padded with blanks, in
// menuWordColour.
inline constexpr int menuWordColumns = 8;

// The words of the bar: the built-in menu list up to its end word, read once.
std::span<const std::string_view> menuWords();

// Row 1 from column 1; the cursor ends at row 2, column 1, in the words' colour.
void showMenu(Screen& screen);
