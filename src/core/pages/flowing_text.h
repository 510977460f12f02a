// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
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

// Each line starts a row: a piece that would run past the row's end starts the next row, two cells in
// and without its leading blanks. The groups stand one blank row apart where all of those rows fit.
// Lines that fill more than rows 2 to 29 take several pages: a group starts a page where the rest of one
// lacks its rows, a line too, and row 29 says which page shows and that Enter shows the next.
// Writes page `page` (counted from 0, after the last the first again) and gives the page written.
int writeFlowing(Screen& screen, const std::vector<FlowGroup>& groups, int page);
// The rows `line` takes.
std::size_t flowRowCount(const FlowLine& line);

// The same pages for pages that follow another kind, each with row 29 left for the caller's note.
int notedFlowingPages(const std::vector<FlowGroup>& groups);
void writeNotedFlowingPage(Screen& screen, const std::vector<FlowGroup>& groups, int page);

// Row 29 of page `page` of `pages`: which it is and what Enter shows.
void writePageNote(Screen& screen, int page, int pages);
