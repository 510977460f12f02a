// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "triples/euclid_pair.h"

// `count` steps of one letter, A, S or D. The triple whose odd leg is k lies (k - 3) / 2 steps of A
// out from 3, 4, 5: past 2^64, 9 * 10^18 letters, so paths are kept as runs.
struct Run {
  char letter = 0;
  Whole count = 0;
};

// Runs from 3, 4, 5 outwards; neighbours never have the same letter.
using RunPath = std::vector<Run>;

// `count` more steps of `letter` at the end of the way.
void appendSteps(RunPath& path, char letter, Whole count);
// The way without its last step; the empty way stays empty.
void dropLastStep(RunPath& path);

// The way from 3, 4, 5 out to `pair`, found backwards by division as Euclid's algorithm divides: a
// run of the rule 2m - n, m keeps m - n, and one of m + 2n, n keeps n, so each run is one quotient.
RunPath runPathOf(const EuclidPair& pair);

// The number of steps.
Whole depthOf(const RunPath& path);

// Where the runs lead from 2, 1: a run of A at once, S and D step by step, since each of their steps
// multiplies c by 3 or more.
EuclidPair pairAt(const RunPath& path);

// The letters, one per step; only for paths that are known to be short.
std::string lettersOf(const RunPath& path);
