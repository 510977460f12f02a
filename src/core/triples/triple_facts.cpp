// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/triple_facts.h"

#include <initializer_list>
#include <utility>

#include "triples/price_path.h"

namespace {

Neighbour neighbour(EuclidPair pair, char letter, MnRule rule) { return {oddLegFirst(pair), std::move(pair), letter, rule}; }

Side sideDividedBy(const Triple& triple, unsigned divisor) {
  if (integer_modulus(triple.a, divisor) == 0) return Side::oddLeg;
  if (integer_modulus(triple.b, divisor) == 0) return Side::evenLeg;
  return Side::hypotenuse;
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
  return facts;
}

SideFactors factorSides(const EuclidPair& pair, std::uint64_t workEach, const WorkHook& hook) {
  const Whole& m = pair.m;
  const Whole& n = pair.n;
  bool stopped = false;
  const auto factorSide = [&](std::initializer_list<Whole> parts) {
    if (stopped) return Factorization{FactorStatus::interrupted, {}};
    WorkBudget budget(workEach, hook);
    Factorization factors = factor(parts, budget);
    stopped = factors.status == FactorStatus::interrupted;
    return factors;
  };
  // Braces run their parts in order.
  return {factorSide({m * m + n * n}), factorSide({m - n, m + n}), factorSide({2, m, n})};
}
