// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tree_matrices.h"
#include "triples/steps.h"
#include "triples/triple.h"

namespace {

// Runs the three steps outwards and the step back on triples with the shorter leg first, and
// compares them with literal values, a closed formula and matrix products. The steps change a
// triple in place, so the tests work on copies wherever the starting triple is still needed. Exact
// integers matter throughout, because the sides soon outgrow any built-in type.
struct StepCase {
  const char* name;
  Step step;
  Triple from;
  Triple to;
};

Triple applied(Step step, Triple triple) {
  step(triple);
  return triple;
}

void expectSame(const Triple& actual, const Triple& expected, const std::string& what) {
  EXPECT_EQ(actual.a, expected.a) << what;
  EXPECT_EQ(actual.b, expected.b) << what;
  EXPECT_EQ(actual.c, expected.c) << what;
}

// Stepping back from the base gives 0 1 1, and from its double 0 2 2, so the last c shows the
// common factor of the triple the walk began with.
TEST(TripleSteps, ChildrenAndParents) {
  const StepCase cases[] = {
      {"A of base", stepA, {3, 4, 5}, {5, 12, 13}},
      {"S of base, legs exchanged", stepS, {3, 4, 5}, {20, 21, 29}},
      {"D of base", stepD, {3, 4, 5}, {8, 15, 17}},
      {"back from A child", stepBack, {5, 12, 13}, {3, 4, 5}},
      {"back from S child", stepBack, {20, 21, 29}, {3, 4, 5}},
      {"back from D child", stepBack, {8, 15, 17}, {3, 4, 5}},
      {"back from base", stepBack, {3, 4, 5}, {0, 1, 1}},
      {"back from a multiple", stepBack, {6, 8, 10}, {0, 2, 2}},
      {"S of S child", stepS, {20, 21, 29}, {119, 120, 169}},
      {"example path: A of (20, 21, 29)", stepA, {20, 21, 29}, {36, 77, 85}},
      {"example path: D of (36, 77, 85)", stepD, {36, 77, 85}, {175, 288, 337}},
      {"example path: A of (175, 288, 337)", stepA, {175, 288, 337}, {273, 736, 785}},
      {"example path: D of (273, 736, 785)", stepD, {273, 736, 785}, {1760, 2769, 3281}},
      {"S past 2^53: the 20th S step",
       stepS,
       {Whole("1235216565974040"), Whole("1235216565974041"), Whole("1746860020068409")},
       {Whole("7199369738058939"), Whole("7199369738058940"), Whole("10181446324101389")}},
  };
  for (const StepCase& test : cases) expectSame(applied(test.step, test.from), test.to, test.name);
}

TEST(TripleSteps, RepeatedAGrowsTheOddLegByTwo) {
  Triple triple = baseTriple;
  // After k - 1 steps the pair is k + 1, k, which gives the three formulas. For k = 2 they make 5
  // 12 13.
  for (int k = 2; k <= 200; ++k) {
    stepA(triple);
    const Whole w = k;
    ASSERT_EQ(triple.a, 2 * w + 1) << "after " << k - 1 << " steps";
    ASSERT_EQ(triple.b, 2 * w * w + 2 * w);
    ASSERT_EQ(triple.c, 2 * w * w + 2 * w + 1);
  }
}

// Random paths of 300 steps out and back, far past any fixed width, must stay on the tree.
TEST(TripleSteps, ExactOutAndBackAtAnyDepth) {
  std::mt19937 random(13);
  const char sequences[] = {'A', 'S', 'D'};
  // Parallel to the letters above: one random index picks both the step and the matrix it must
  // agree with.
  const Step steps[] = {stepA, stepS, stepD};
  for (int path = 0; path < 20; ++path) {
    std::vector<Triple> way{baseTriple};
    for (int i = 0; i < 300; ++i) {
      const auto pick = random() % 3;
      // A copy, because the matrix product below still needs the triple before the step.
      Triple next = way.back();
      steps[pick](next);
      const std::string where = "path " + std::to_string(path) + ", step " + std::to_string(i);
      expectSame(next, childByMatrix(sequences[pick], way.back()), where);
      ASSERT_EQ(next.a * next.a + next.b * next.b, next.c * next.c);
      way.push_back(std::move(next));
    }
    // Stops at index 1, since the base at index 0 has no earlier triple to compare with.
    for (std::size_t i = way.size() - 1; i > 0; --i) {
      expectSame(applied(stepBack, way[i]), way[i - 1], "back from step " + std::to_string(i));
    }
  }
}

}  // namespace
