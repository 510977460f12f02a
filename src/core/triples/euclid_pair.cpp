// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/euclid_pair.h"

#include <utility>

bool operator==(const EuclidPair& x, const EuclidPair& y) { return x.m == y.m && x.n == y.n; }

Triple oddLegFirst(const EuclidPair& pair) {
  const Whole mm = pair.m * pair.m;
  const Whole nn = pair.n * pair.n;
  return {mm - nn, 2 * pair.m * pair.n, mm + nn};
}

Triple legsInOrder(const EuclidPair& pair) {
  Triple triple = oddLegFirst(pair);
  if (triple.b < triple.a) std::swap(triple.a, triple.b);
  return triple;
}

// m² = (c + odd) / 2 and n² = (c - odd) / 2.
std::optional<EuclidPair> euclidPairOf(const Triple& triple) {
  const bool aOdd = bit_test(triple.a, 0);
  const Whole& odd = aOdd ? triple.a : triple.b;
  const Whole& even = aOdd ? triple.b : triple.a;
  if (!bit_test(odd, 0) || bit_test(even, 0) || even < 1 || triple.c <= odd) return std::nullopt;
  EuclidPair pair{sqrt(Whole((triple.c + odd) / 2)), sqrt(Whole((triple.c - odd) / 2))};
  const Triple made = oddLegFirst(pair);
  if (made.a != odd || made.b != even || made.c != triple.c || gcd(pair.m, pair.n) != 1) return std::nullopt;
  return pair;
}

bool oddLegShorter(const EuclidPair& pair) { return pair.m * pair.m < 2 * pair.m * pair.n + pair.n * pair.n; }

bool oddLegShorter(const Triple& triple) { return bit_test(triple.a < triple.b ? triple.a : triple.b, 0); }

EuclidPair applied(MnRule rule, const EuclidPair& pair) {
  switch (rule) {
    case MnRule::twoMMinusN: return {2 * pair.m - pair.n, pair.m};
    case MnRule::twoMPlusN: return {2 * pair.m + pair.n, pair.m};
    case MnRule::mPlusTwoN: break;
  }
  return {pair.m + 2 * pair.n, pair.n};
}

// The steps act on the legs in order, the tree's matrices on the odd leg first: where the even leg is
// the shorter, the matrices of A and D change places.
MnRule ruleOfStep(char letter, bool oddLegIsShorter) {
  if (letter == 'S') return MnRule::twoMPlusN;
  return (letter == 'A') == oddLegIsShorter ? MnRule::twoMMinusN : MnRule::mPlusTwoN;
}

MnRule ruleOfStep(char letter, const EuclidPair& parent) { return ruleOfStep(letter, oddLegShorter(parent)); }

char letterOfRule(MnRule rule, const EuclidPair& parent) {
  if (rule == MnRule::twoMPlusN) return 'S';
  return (rule == MnRule::twoMMinusN) == oddLegShorter(parent) ? 'A' : 'D';
}

// 2m - n, m has m' < 2n'; 2m + n, m has 2n' < m' < 3n'; m + 2n, n has m' > 3n'.
std::optional<MnRule> ruleThatMade(const EuclidPair& pair) {
  const Whole twoN = 2 * pair.n;
  if (pair.m == twoN) return std::nullopt;
  if (pair.m < twoN) return MnRule::twoMMinusN;
  return pair.m < twoN + pair.n ? MnRule::twoMPlusN : MnRule::mPlusTwoN;
}

EuclidPair undone(MnRule rule, const EuclidPair& pair) {
  switch (rule) {
    case MnRule::twoMMinusN: return {pair.n, 2 * pair.n - pair.m};
    case MnRule::twoMPlusN: return {pair.n, pair.m - 2 * pair.n};
    case MnRule::mPlusTwoN: break;
  }
  return {pair.m - 2 * pair.n, pair.n};
}

std::optional<ParentStep> parentOf(const EuclidPair& pair) {
  const auto rule = ruleThatMade(pair);
  if (!rule) return std::nullopt;
  EuclidPair parent = undone(*rule, pair);
  const char letter = letterOfRule(*rule, parent);
  return ParentStep{std::move(parent), *rule, letter};
}

char letterThatMade(const EuclidPair& pair) {
  const auto step = parentOf(pair);
  return step ? step->letter : 'E';
}
