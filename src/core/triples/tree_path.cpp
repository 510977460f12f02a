// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/tree_path.h"

#include <algorithm>

#include "triples/steps.h"

// Both triples need a <= b, as the steps leave them.
char sequenceLetter(const Triple& triple, const Triple& parent) {
  if (triple.b - triple.a == parent.b - parent.a) return 'S';
  if (triple.c - triple.b == parent.c - parent.b) return 'A';
  return 'D';
}

std::optional<std::string> treePath(Triple triple, std::size_t maxLetters) {
  std::string newestFirst;
  while (triple.c != baseTriple.c) {
    // Tested only while the base is still ahead, so a path of exactly `maxLetters` letters is
    // returned.
    if (newestFirst.size() == maxLetters) return std::nullopt;
    // stepBack works in place, so it gets a copy; sequenceLetter still needs the child.
    Triple parent = triple;
    stepBack(parent);
    newestFirst += sequenceLetter(triple, parent);
    triple = parent;
  }
  std::reverse(newestFirst.begin(), newestFirst.end());
  return newestFirst;
}
