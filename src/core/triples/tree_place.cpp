// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/tree_place.h"

#include <utility>

std::optional<TreePlace> placeOf(const Triple& triple) {
  auto pair = euclidPairOf(triple);
  if (!pair) return std::nullopt;
  RunPath path = runPathOf(*pair);
  return TreePlace{std::move(*pair), std::move(path)};
}

// The parent's legs tell which rule the letter takes without squaring m and n.
void stepOut(TreePlace& place, char letter, const Triple& parent) {
  place.pair = applied(ruleOfStep(letter, oddLegShorter(parent)), place.pair);
  appendSteps(place.path, letter, 1);
}

void stepIn(TreePlace& place) {
  const auto rule = ruleThatMade(place.pair);
  if (!rule) return;
  place.pair = undone(*rule, place.pair);
  dropLastStep(place.path);
}
