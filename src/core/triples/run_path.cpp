// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/run_path.h"

#include <utility>

namespace {

// A run of one rule, as the way back finds it. The first step's letter depends on the parent; every
// further step's is A for 2m - n, m and m + 2n, n, whose children keep the shorter leg's parity,
// and S for 2m + n, m.
struct RuleRun {
  char first;
  char further;
  Whole count;
};

// Moves `pair` back over the steps of `rule` that made it, and gives their count.
Whole stepBackOver(MnRule rule, EuclidPair& pair) {
  switch (rule) {
    case MnRule::twoMMinusN: {
      // Back k steps: m - kd, n - kd with d = m - n, while m < 2n.
      const Whole d = pair.m - pair.n;
      const Whole count = (2 * pair.n - pair.m + d - 1) / d;
      pair.m -= count * d;
      pair.n -= count * d;
      return count;
    }
    case MnRule::twoMPlusN: pair = undone(MnRule::twoMPlusN, pair); return 1;
    case MnRule::mPlusTwoN: break;
  }
  // Back k steps: m - 2kn, while m > 3n.
  const Whole count = (pair.m - pair.n - 1) / (2 * pair.n);
  pair.m -= 2 * count * pair.n;
  return count;
}

}  // namespace

void appendSteps(RunPath& path, char letter, Whole count) {
  if (count == 0) return;
  if (!path.empty() && path.back().letter == letter) {
    path.back().count += count;
  } else {
    path.push_back({letter, std::move(count)});
  }
}

void dropLastStep(RunPath& path) {
  if (path.empty()) return;
  if (--path.back().count == 0) path.pop_back();
}

RunPath runPathOf(const EuclidPair& pair) {
  std::vector<RuleRun> newestFirst;
  EuclidPair at = pair;
  while (const auto rule = ruleThatMade(at)) {
    Whole count = stepBackOver(*rule, at);
    newestFirst.push_back({letterOfRule(*rule, at), *rule == MnRule::twoMPlusN ? 'S' : 'A', std::move(count)});
  }
  RunPath path;
  for (auto run = newestFirst.rbegin(); run != newestFirst.rend(); ++run) {
    appendSteps(path, run->first, 1);
    appendSteps(path, run->further, run->count - 1);
  }
  return path;
}

Whole depthOf(const RunPath& path) {
  Whole depth = 0;
  for (const Run& run : path) depth += run.count;
  return depth;
}

EuclidPair pairAt(const RunPath& path) {
  EuclidPair pair = basePair();
  for (const Run& run : path) {
    if (run.letter == 'A' && ruleOfStep('A', pair) == MnRule::twoMMinusN) {
      const Whole d = pair.m - pair.n;
      pair.m += run.count * d;
      pair.n += run.count * d;
    } else if (run.letter == 'A') {
      pair.m += 2 * run.count * pair.n;
    } else {
      for (Whole i = 0; i < run.count; ++i) pair = applied(ruleOfStep(run.letter, pair), pair);
    }
  }
  return pair;
}

std::string lettersOf(const RunPath& path) {
  std::string letters;
  for (const Run& run : path) letters.append(run.count.convert_to<std::size_t>(), run.letter);
  return letters;
}
