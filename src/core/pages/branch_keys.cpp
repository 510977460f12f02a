// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/branch_keys.h"

#include "pages/branches_layout.h"
#include "notation/sequence_colours.h"

namespace {

bool showsTitle(const TextShadow& text) {
  const BranchPlace& place = branchesLayout.title;
  for (std::size_t i = 0; i < branchesTitle.size(); ++i) {
    const TextCell& cell = cellAt(text, place.row, place.column + static_cast<int>(i));
    if (!cellShows(cell, branchesTitle[i], branchesTitleColour)) return false;
  }
  return true;
}

// The place's triple `index` is in (`row`, `column`) and shows its letter.
bool atNode(const TextShadow& text, const BranchPlace& place, int index, char letter, int row, int column) {
  const int nodeRow = place.row + index * place.rowStep;
  return row == nodeRow && column >= place.column && column < place.column + place.width &&
         cellShows(cellAt(text, nodeRow, place.column), letter, letterColour(letter));
}

}  // namespace

std::optional<std::string> branchKeysAt(const TextShadow& text, int row, int column) {
  if (row < 1 || row > textRows || column < 1 || column > textColumns || !showsTitle(text)) return std::nullopt;
  const int count = static_cast<int>(branchLetters.size());
  for (int i = 0; i < count; ++i) {
    const char child = branchLetters[static_cast<std::size_t>(i)];
    if (atNode(text, branchesLayout.children, i, child, row, column)) return std::string(1, child);
    for (int j = 0; j < count; ++j) {
      const char grandchild = branchLetters[static_cast<std::size_t>(j)];
      if (atNode(text, branchesLayout.grandchildren, count * i + j, grandchild, row, column)) {
        return std::string{child, grandchild};
      }
    }
  }
  return std::nullopt;
}
