// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/cell_keys.h"

#include <string_view>

#include "notation/colour_roles.h"
#include "pages/branch_keys.h"
#include "pages/number_entry.h"
#include "pages/triples_page.h"

namespace {

bool isDigit(const TextCell& cell) { return cell.written && cell.character >= '0' && cell.character <= '9'; }
bool isBlank(const TextCell& cell) { return !cell.written || cell.character == ' '; }

bool showsAt(const TextShadow& text, int row, std::string_view words, int colour) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!cellShows(cellAt(text, row, 1 + static_cast<int>(i)), words[i], colour)) return false;
  }
  return true;
}

// The digits typed after the prompt; they alone are echoed there.
std::size_t typedDigits(const TextShadow& text) {
  std::size_t count = 0;
  for (int column = static_cast<int>(numberPrompt.size()) + 1; column <= textColumns; ++column) {
    if (isDigit(cellAt(text, askRow, column))) ++count;
  }
  return count;
}

// A row's number stands right-aligned in its first column, after blanks and before a blank.
std::optional<std::string> listKeysAt(const TextShadow& text, int row) {
  if (row < firstListRow || row >= firstListRow + triplesPerPage) return std::nullopt;
  if (!showsAt(text, headingRow, listHeading, headingColour) || !showsAt(text, askRow, numberPrompt, headingColour)) {
    return std::nullopt;
  }
  int column = 1;
  while (column <= textColumns && cellAt(text, row, column).written && cellAt(text, row, column).character == ' ') {
    ++column;
  }
  std::string number;
  for (; column <= textColumns && isDigit(cellAt(text, row, column)); ++column) {
    number += static_cast<char>(cellAt(text, row, column).character);
  }
  if (number.empty() || column > textColumns || !isBlank(cellAt(text, row, column))) return std::nullopt;
  return std::string(typedDigits(text), '\b') + number + '\r';
}

}  // namespace

std::optional<std::string> cellKeysAt(const TextShadow& text, int row, int column) {
  if (row < 2 || row > textRows || column < 1 || column > textColumns) return std::nullopt;
  if (auto keys = branchKeysAt(text, row, column)) return keys;
  return listKeysAt(text, row);
}
