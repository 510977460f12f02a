// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "notation/colour_roles.h"

struct Screen;

// A part of a text page's line that is never split, in its colour.
struct Piece {
  std::string text;
  int colour = textColour;
};
using FlowLine = std::vector<Piece>;
using FlowGroup = std::vector<FlowLine>;

// The rows a text page may take: below the menu bar, and short of row 30, whose last cell would scroll.
inline constexpr int firstFlowRow = 2;
inline constexpr int lastFlowRow = 29;

// Writes the lines from row 2 on, each from the start of a row: a piece that would run past the row's
// end starts the next row, two cells in and without its leading blanks. The groups stand one blank row
// apart where all of those rows fit. Nothing is written past row 29.
void writeFlowing(Screen& screen, const std::vector<FlowGroup>& groups);
