// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/tree_place.h"

#include <utility>

std::optional<TreePlace> placeOf(const Triple& triple) {
  auto pair = euclidPairOf(triple);
  if (!pair) return std::nullopt;
  RunPath path = runPathOf(*pair);
  return TreePlace{std::move(*pair), std::move(path), {}};
}

RunPath wayOf(const TreePlace& place) {
  RunPath way = place.walked;
  const std::string& steps = place.steps;
  // Each pass takes one block of equal letters: "AAS" gives 2 of A, then 1 of S. appendSteps
  // merges the first block into the last run of walked when their letters match, so neighbouring
  // runs still differ.
  for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
    end = steps.find_first_not_of(steps[first], first);
    if (end == std::string::npos) end = steps.size();
    appendSteps(way, steps[first], end - first);
  }
  return way;
}

// The parent's legs tell which rule the letter takes without squaring m and n.
void stepOut(TreePlace& place, char letter, const Triple& parent) {
  place.pair = applied(ruleOfStep(letter, oddLegShorter(parent)), place.pair);
  place.steps += letter;
}

void stepIn(TreePlace& place) {
  const auto rule = ruleThatMade(place.pair);
  if (!rule) return;
  place.pair = undone(*rule, place.pair);
  // The newest step is the last letter of steps; walked ends with it only once steps is empty.
  if (place.steps.empty()) {
    dropLastStep(place.walked);
  } else {
    place.steps.pop_back();
  }
}
