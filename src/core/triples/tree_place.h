// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "triples/euclid_pair.h"
#include "triples/run_path.h"

// Where a primitive triple lies in the tree: its m and n and its way from 3, 4, 5. Found from the
// triple alone they take a walk back and two square roots, which at 100,000 steps out take seconds;
// carried along each step they cost what the step costs.
struct TreePlace {
  EuclidPair pair = basePair();
  // The way as a walk back found it, then the steps since, a byte each: runs of one letter take 48.
  RunPath walked;
  std::string steps;
};

// The whole way from 3, 4, 5.
RunPath wayOf(const TreePlace& place);

// By the walk back; nothing unless `triple` is primitive and Pythagorean.
std::optional<TreePlace> placeOf(const Triple& triple);

// The place one step `letter` (A, S or D) out from `parent`, the triple at `place`.
void stepOut(TreePlace& place, char letter, const Triple& parent);
// The parent's place; at 3, 4, 5 the place stays.
void stepIn(TreePlace& place);
