// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

struct Screen;

// A fixed text of a picture at its cell; rows and columns count from 1.
struct Label {
  int row;
  int column;
  std::string_view text;
};

// Prints a fixed label at its cell and ends the line, in the colour set. The label is left out where a
// digit stands in one of its cells or in the cell just before or after them, so that it never covers a
// number or seems to run on from one, and where a letter of the way (A, S or D) stands in its cells.
void printLabel(Screen& screen, int row, int column, std::string_view text);
// Each label in the text colour.
void printLabels(Screen& screen, std::span<const Label> labels);
