// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/branch_keys.h"

#include <algorithm>
#include <cstdlib>

#include "notation/sequence_colours.h"
#include "pages/branches_layout.h"

namespace {

// The view counts as shown only if each letter of the title is found in its own cell, checked
// together with the title's colour.
bool showsTitle(const TextShadow& text) {
  const BranchPlace& place = branchesLayout.title;
  for (std::size_t i = 0; i < branchesTitle.size(); ++i) {
    const TextCell& cell = cellAt(text, place.row, place.column + static_cast<int>(i));
    if (!cellShows(cell, branchesTitle[i], branchesTitleColour)) return false;
  }
  return true;
}

// A place lists its triples by their letters over and over: the grandchildren A, S, D of each child.
char letterOf(int index) { return branchLetters[static_cast<std::size_t>(index) % branchLetters.size()]; }

// The place's triple whose block holds the cell, if it shows its letter. A block is the triple's column
// and the rows nearer its row than its neighbours': a row halfway between two goes to the upper one,
// and the outer triples reach as far out as halfway to a neighbour.
std::optional<int> nodeAt(const TextShadow& text, const BranchPlace& place, int count, int row, int column) {
  if (column < place.column || column >= place.column + place.width) return std::nullopt;
  const int half = place.rowStep / 2;
  const int offset = row - place.row + half - 1;
  const int index = std::clamp(offset < 0 ? -1 : offset / place.rowStep, 0, count - 1);
  const int nodeRow = place.row + index * place.rowStep;
  if (std::abs(row - nodeRow) > half) return std::nullopt;
  const char letter = letterOf(index);
  if (!cellShows(cellAt(text, nodeRow, place.column), letter, letterColour(letter))) return std::nullopt;
  return index;
}

}  // namespace

std::optional<std::string> branchKeysAt(const TextShadow& text, int row, int column) {
  if (row < 1 || row > textRows || column < 1 || column > textColumns || !showsTitle(text)) return std::nullopt;
  const int count = static_cast<int>(branchLetters.size());
  if (const auto child = nodeAt(text, branchesLayout.children, count, row, column)) {
    return std::string(1, letterOf(*child));
  }
  if (const auto grandchild = nodeAt(text, branchesLayout.grandchildren, count * count, row, column)) {
    return std::string{letterOf(*grandchild / count), letterOf(*grandchild)};
  }
  return std::nullopt;
}
