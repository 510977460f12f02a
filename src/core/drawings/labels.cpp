// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/labels.h"

#include <algorithm>

#include "screen/screen.h"

namespace {

bool digitNear(const TextShadow& text, int row, int column, int width) {
  const int last = std::min(column + width, textColumns);
  for (int k = std::max(column - 1, 1); k <= last; ++k) {
    const TextCell& cell = text[static_cast<std::size_t>((row - 1) * textColumns + k - 1)];
    if (cell.written && cell.character >= '0' && cell.character <= '9') return true;
  }
  return false;
}

}  // namespace

void printLabel(Screen& screen, int row, int column, std::string_view text) {
  setTextCursor(screen, row, column);
  if (!digitNear(screen.text, static_cast<int>(row), static_cast<int>(column), static_cast<int>(text.size()))) {
    printText(screen, text);
  }
  endLine(screen);
}

void printLabels(Screen& screen, std::span<const Label> labels) {
  for (const Label& label : labels) {
    setColour(screen, 7);
    printLabel(screen, label.row, label.column, label.text);
  }
}
