#include <gtest/gtest.h>

#include <cmath>

#include "triples/steps.h"
#include "triples/triple.h"

namespace {

using Step = void (*)(double&, double&, double&);

struct StepCase {
  const char* name;
  Step step;
  Triple from;
  Triple to;
};

Triple applied(Step step, Triple triple) {
  step(triple.a, triple.b, triple.c);
  return triple;
}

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
  };
  for (const StepCase& test : cases) {
    const Triple result = applied(test.step, test.from);
    EXPECT_EQ(result.a, test.to.a) << test.name;
    EXPECT_EQ(result.b, test.to.b) << test.name;
    EXPECT_EQ(result.c, test.to.c) << test.name;
  }
}

TEST(TripleSteps, RepeatedAGrowsTheOddLegByTwo) {
  Triple triple = baseTriple;
  for (double k = 2; k <= 200; ++k) {
    stepA(triple.a, triple.b, triple.c);
    ASSERT_EQ(triple.a, 2 * k + 1) << "after " << k - 1 << " steps";
    ASSERT_EQ(triple.b, 2 * k * k + 2 * k);
    ASSERT_EQ(triple.c, 2 * k * k + 2 * k + 1);
  }
}

__extension__ using Wide = __int128;

bool exactlyPythagorean(const Triple& t) {
  if (std::floor(t.a) != t.a || std::floor(t.b) != t.b || std::floor(t.c) != t.c || t.c > 9e18) return false;
  const auto a = static_cast<Wide>(t.a), b = static_cast<Wide>(t.b), c = static_cast<Wide>(t.c);
  return a * a + b * b == c * c;
}

TEST(TripleSteps, SStaysExactForNineteenStepsOnly) {
  Triple triple = baseTriple;
  for (int step = 1; step <= 19; ++step) stepS(triple.a, triple.b, triple.c);
  EXPECT_TRUE(exactlyPythagorean(triple));
  EXPECT_NEAR(triple.c, 1.75e15, 0.01e15);
  stepS(triple.a, triple.b, triple.c);
  EXPECT_GT(triple.c, 9007199254740992.0);
  EXPECT_FALSE(exactlyPythagorean(triple));
}

TEST(TripleSteps, FarPastTheDoubleRangeNothingTraps) {
  Triple triple = baseTriple;
  for (int step = 1; step <= 210; ++step) stepS(triple.a, triple.b, triple.c);
  EXPECT_FALSE(std::isfinite(triple.c));
}

}  // namespace
