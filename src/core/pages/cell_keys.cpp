// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/cell_keys.h"

#include <algorithm>
#include <string_view>

#include "notation/colour_roles.h"
#include "pages/branch_keys.h"
#include "pages/number_entry.h"
#include "pages/triples_page.h"

namespace {

constexpr std::string_view digits = "0123456789";

// A cell nothing was written to reads as NUL.
std::string rowCharacters(const TextShadow& text, int row) {
  std::string characters;
  for (int column = 1; column <= textColumns; ++column) {
    const TextCell& cell = cellAt(text, row, column);
    characters += cell.written ? static_cast<char>(cell.character) : '\0';
  }
  return characters;
}

bool showsAt(const TextShadow& text, int row, std::string_view words, int colour) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!cellShows(cellAt(text, row, 1 + static_cast<int>(i)), words[i], colour)) return false;
  }
  return true;
}

// The list's rows follow the row of its labels, whose place depends on how many rows the heading takes.
bool isListRow(const TextShadow& text, int row) {
  for (int above = headingRow + 1; above < row; ++above) {
    if (rowCharacters(text, above).find(wayLabel) != std::string::npos) return true;
  }
  return false;
}

// A row's number stands right-aligned in its first column, after blanks and before a blank. Only
// digits are echoed after the prompt.
std::optional<std::string> listKeysAt(const TextShadow& text, int row) {
  if (row >= askRow || !isListRow(text, row)) return std::nullopt;
  if (!showsAt(text, headingRow, listHeading, headingColour) || !showsAt(text, askRow, numberPrompt, headingColour)) {
    return std::nullopt;
  }
  const std::string line = rowCharacters(text, row);
  const std::size_t start = line.find_first_not_of(' ');
  const std::size_t end = line.find_first_not_of(digits, start);
  if (start == std::string::npos || end == start || end == std::string::npos || line[end] != ' ') return std::nullopt;
  const std::string typed = rowCharacters(text, askRow).substr(numberPrompt.size());
  const auto typedDigits = std::count_if(
      typed.begin(), typed.end(), [](char character) { return digits.find(character) != std::string_view::npos; });
  return std::string(static_cast<std::size_t>(typedDigits), '\b') + line.substr(start, end - start) + '\r';
}

}  // namespace

std::optional<std::string> cellKeysAt(const TextShadow& text, int row, int column) {
  if (row < 2 || row > textRows || column < 1 || column > textColumns) return std::nullopt;
  if (auto keys = branchKeysAt(text, row, column)) return keys;
  return listKeysAt(text, row);
}
