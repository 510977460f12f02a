// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each colour of the text means, wherever it is written: pages and drawings share these, so that
// a role changes in one place.

// Running text: labels, legends, notes below a list.
inline constexpr int textColour = 7;
// A page's heading and what is typed at a prompt.
inline constexpr int headingColour = 15;
// The way from 3, 4, 5 as letters.
inline constexpr int pathColour = 11;
// A refused entry's note and what the program says back to it.
inline constexpr int messageColour = 12;

// The menu bar: each word's first letter, the key of its command, then the rest of the word. The mode
// digit stands in the bar after "Modus", in the key's colour.
inline constexpr int hotLetterColour = 11;
inline constexpr int menuWordColour = 7;
