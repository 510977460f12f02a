// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/flowing_text.h"

#include <algorithm>
#include <string_view>

#include "screen/frame.h"
#include "screen/screen.h"

namespace {

constexpr int continuedColumn = 3;

// Where each piece of a line goes, from the start of `row`; gives the row after the line.
template <class Put>
int placeLine(const FlowLine& line, int row, Put put) {
  int column = 1;
  for (const Piece& piece : line) {
    std::string_view text = piece.text;
    if (column > 1 && column + static_cast<int>(text.size()) - 1 > textColumns) {
      ++row;
      column = continuedColumn;
      text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    }
    put(row, column, text, piece.colour);
    column += static_cast<int>(text.size());
  }
  return row + 1;
}

int rowsOf(const std::vector<FlowGroup>& groups) {
  int rows = 0;
  for (const FlowGroup& group : groups) {
    for (const FlowLine& line : group) rows = placeLine(line, rows, [](int, int, std::string_view, double) {});
  }
  return rows;
}

}  // namespace

void writeFlowing(Screen& screen, const std::vector<FlowGroup>& groups) {
  const int needed = rowsOf(groups);
  const int gaps = static_cast<int>(groups.size()) - 1;
  const bool spaced = needed + gaps <= lastFlowRow - firstFlowRow + 1;
  const auto put = [&screen](int row, int column, std::string_view text, int colour) {
    if (row <= lastFlowRow) printAt(screen, row, column, colour, text);
  };
  int row = firstFlowRow;
  for (const FlowGroup& group : groups) {
    for (const FlowLine& line : group) row = placeLine(line, row, put);
    if (spaced) ++row;
  }
}
