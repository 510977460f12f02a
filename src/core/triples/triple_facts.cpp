// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/triple_facts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "triples/price_path.h"

namespace {

Neighbour neighbour(EuclidPair pair, char letter, MnRule rule) {
  // Braces evaluate left to right, so the triple is computed before pair is moved from.
  return {oddLegFirst(pair), std::move(pair), letter, rule};
}

// Wants a primitive triple, odd leg first: 3, 4 and 5 each divide exactly one of its sides, so the
// hypotenuse follows by elimination. For 5, 12, 13 the divisors 3 and 4 give the even leg, 5 the
// odd.
Side sideDividedBy(const Triple& triple, unsigned divisor) {
  if (integer_modulus(triple.a, divisor) == 0) return Side::oddLeg;
  if (integer_modulus(triple.b, divisor) == 0) return Side::evenLeg;
  return Side::hypotenuse;
}

// A double of each leg is fine for two decimals of an angle, but a leg may be past a double's range:
// both lose the same low bits first.
int angleHundredthsOpposite(const Whole& leg, const Whole& other) {
  // msb is the index of the top bit, so the larger leg keeps at most 63 bits: with its top bit at
  // 100, both legs lose 38. One leg must be above 0, since msb rejects 0.
  const std::size_t bits = msb(std::max(leg, other));
  const std::size_t dropped = bits > 62 ? bits - 62 : 0;
  const double radians = std::atan2(static_cast<double>(leg >> dropped), static_cast<double>(other >> dropped));
  return static_cast<int>(std::lround(radians * 18000 / std::numbers::pi));
}

FourDecimals fourDecimals(const Whole& numerator, const Whole& denominator) {
  const Whole scaled = numerator * 10000;
  // Adding half the denominator before the division rounds; doubling both keeps that half whole.
  // 5/13 gives 100013 / 26 = 3846, and the remainder 2 of 50000 / 13 marks it inexact.
  return {(2 * scaled + denominator) / (2 * denominator), scaled % denominator == 0};
}

}  // namespace

std::optional<TripleFacts> tripleFacts(const Triple& triple) {
  const auto place = placeOf(triple);
  if (!place) return std::nullopt;
  return tripleFacts(*place);
}

TripleFacts tripleFacts(const TreePlace& place) {
  const EuclidPair& pair = place.pair;
  TripleFacts facts;
  facts.triple = oddLegFirst(pair);
  facts.pair = pair;
  facts.path = wayOf(place);
  facts.depth = depthOf(facts.path);
  facts.pricePath = pricePath(pair);
  if (const auto step = parentOf(pair)) facts.parent = neighbour(step->parent, step->letter, step->rule);
  // The rule of a step turns on which leg is shorter, so one comparison serves all three children
  // and the matrices below.
  const bool oddLegIsShorter = oddLegShorter(facts.triple);
  for (std::size_t i = 0; i < facts.children.size(); ++i) {
    const char letter = "ASD"[i];
    const MnRule rule = ruleOfStep(letter, oddLegIsShorter);
    facts.children[i] = neighbour(applied(rule, pair), letter, rule);
  }
  const Triple& t = facts.triple;
  facts.byThree = sideDividedBy(t, 3);
  facts.byFour = sideDividedBy(t, 4);
  facts.byFive = sideDividedBy(t, 5);
  facts.area = t.a * t.b / 2;
  facts.perimeter = t.a + t.b + t.c;
  facts.inradius = pair.n * (pair.m - pair.n);
  // Differences, which cost less than the squares they equal.
  facts.overOddLeg = t.c - t.a;
  facts.overEvenLeg = t.c - t.b;
  facts.oddAngleHundredths = angleHundredthsOpposite(t.a, t.b);
  facts.pointX = fourDecimals(t.a, t.c);
  facts.pointY = fourDecimals(t.b, t.c);
  facts.halfAngleTangent = fourDecimals(pair.n, pair.m);
  facts.stepMatrices = {oddLegIsShorter ? BerggrenMatrix::a : BerggrenMatrix::c, BerggrenMatrix::b,
                        oddLegIsShorter ? BerggrenMatrix::c : BerggrenMatrix::a};
  return facts;
}

SideFactors factorSides(const EuclidPair& pair, std::uint64_t workEach, const WorkHook& hook) {
  const Whole& m = pair.m;
  const Whole& n = pair.n;
  bool stopped = false;
  const auto factorSide = [&](std::initializer_list<Whole> parts) {
    if (stopped) return Factorization{FactorStatus::interrupted, {}};
    // A new budget for each side, so one that runs out of work leaves the others their full share;
    // only an interruption sets stopped, and later sides then return without searching.
    WorkBudget budget(workEach, hook);
    Factorization factors = factor(parts, budget);
    stopped = factors.status == FactorStatus::interrupted;
    return factors;
  };
  // Braces run their parts in order.
  return {factorSide({m * m + n * n}), factorSide({m - n, m + n}), factorSide({2, m, n})};
}
