// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/triple.h"

// Euclid's m and n of a primitive triple m² - n², 2mn, m² + n²: m > n > 0, coprime, of opposite
// parity. 3, 4, 5 has 2, 1.
struct EuclidPair {
  Whole m = 0;
  Whole n = 0;
};

inline EuclidPair basePair() { return {2, 1}; }

bool operator==(const EuclidPair& x, const EuclidPair& y);

enum class Side { oddLeg, evenLeg, hypotenuse };

// The triple with its odd leg first, as the screen writes it: a odd, b even.
Triple oddLegFirst(const EuclidPair& pair);
// The triple with its legs in order, a < b, as the steps leave it.
Triple legsInOrder(const EuclidPair& pair);
// Nothing unless `triple`, its legs in either order, is primitive and Pythagorean.
std::optional<EuclidPair> euclidPairOf(const Triple& triple);

// m² - n² < 2mn: the odd leg is the shorter one, a of the steps.
bool oddLegShorter(const EuclidPair& pair);
// The same told by a triple's legs, in either order, without multiplying: the shorter is odd.
bool oddLegShorter(const Triple& triple);

// The three ways to a child's m and n, named by the child's m' and n':
enum class MnRule {
  twoMMinusN,  // m' = 2m - n, n' = m
  twoMPlusN,   // m' = 2m + n, n' = m
  mPlusTwoN,   // m' = m + 2n, n' = n
};

EuclidPair applied(MnRule rule, const EuclidPair& pair);
// The rule by which the step A, S or D makes the child of `parent`. S is always 2m + n, m. A keeps
// c - b, and D makes the parent's c - a the child's c - b (a the shorter leg, b the longer), so their
// rules depend on whether the parent's odd leg is the shorter.
MnRule ruleOfStep(char letter, const EuclidPair& parent);
MnRule ruleOfStep(char letter, bool oddLegIsShorter);
// The step letter of the rule that makes a child of `parent`.
char letterOfRule(MnRule rule, const EuclidPair& parent);

// The parent's m and n, from which `rule` made `pair`.
EuclidPair undone(MnRule rule, const EuclidPair& pair);

// The rule that made `pair` from its parent, told by m against 2n and 3n; nothing at 2, 1.
std::optional<MnRule> ruleThatMade(const EuclidPair& pair);

struct ParentStep {
  EuclidPair parent;
  MnRule rule;  // from the parent's m and n to the pair's
  char letter;
};
// Nothing at 2, 1.
std::optional<ParentStep> parentOf(const EuclidPair& pair);
// The letter of the step that made `pair`; E at 2, 1, which no step made.
char letterThatMade(const EuclidPair& pair);
