// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/labels.h"

#include <algorithm>

#include "notation/colour_roles.h"
#include "screen/screen.h"

namespace {

bool isDigit(const TextCell& cell) { return cell.written && cell.character >= '0' && cell.character <= '9'; }

// The letters of a walk's way, which may have run on over many rows.
bool isPathLetter(const TextCell& cell) {
  return cell.written && (cell.character == 'A' || cell.character == 'S' || cell.character == 'D');
}

// A digit in the label's cells or next to them, or a path letter in them.
bool hidesAResult(const TextShadow& text, int row, int column, int width) {
  const int last = std::min(column + width - 1, textColumns);
  for (int k = std::max(column - 1, 1); k <= std::min(last + 1, textColumns); ++k) {
    const TextCell& cell = cellAt(text, row, k);
    if (isDigit(cell) || (k >= column && k <= last && isPathLetter(cell))) return true;
  }
  return false;
}

}  // namespace

void printLabel(Screen& screen, int row, int column, std::string_view text) {
  setTextCursor(screen, row, column);
  if (!hidesAResult(screen.text, row, column, static_cast<int>(text.size()))) {
    printText(screen, text);
  }
  endLine(screen);
}

void printLabels(Screen& screen, std::span<const Label> labels) {
  for (const Label& label : labels) {
    setColour(screen, textColour);
    printLabel(screen, label.row, label.column, label.text);
  }
}
