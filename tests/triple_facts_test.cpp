// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tree_matrices.h"
#include "triples/price_path.h"
#include "triples/steps.h"
#include "triples/triple_facts.h"

namespace {

// Checks the facts worked out for a primitive triple, its way by Price's matrices and the factors
// of its sides. Tables hold literal answers, while random walks and thousand-step triples are
// compared with matrix products, formulas in m and n, and fifty-digit floating point. The
// overloads that turn values into text let a table hold expected answers as plain strings,
// whatever their size. The random generators start from fixed seeds, so a failing walk comes back
// on the next run.
std::string written(const Triple& triple) { return triple.a.str() + " " + triple.b.str() + " " + triple.c.str(); }
std::string written(const EuclidPair& pair) { return pair.m.str() + "," + pair.n.str(); }

// The rule's numeric value picks its text, so the array must keep the order of the enumerators.
// Child A of 3 4 5 reads "A 3,2 5 12 13 by 2m-n,m", since 2 * 2 - 1 = 3 and the old m becomes n.
std::string written(const Neighbour& neighbour) {
  static const char* const rules[] = {"2m-n,m", "2m+n,m", "m+2n,n"};
  return std::string(1, neighbour.letter) + " " + written(neighbour.pair) + " " + written(neighbour.triple) + " by " +
         rules[static_cast<int>(neighbour.rule)];
}

// Any status but factored gives the same text, so a test that must tell a size limit from an
// interruption has to look at the status itself. An exponent of 1 is left out: 1760 reads "2^5 5
// 11".
std::string written(const Factorization& factors) {
  if (factors.status != FactorStatus::factored) return "not factored";
  std::string text;
  for (const PrimePower& power : factors.primes) {
    text += (text.empty() ? "" : " ") + power.prime.str() +
            (power.exponent > 1 ? "^" + std::to_string(power.exponent) : "");
  }
  return text;
}

TEST(TripleFacts, KnownTriples) {
  const struct {
    Triple triple;
    const char* pair;
    const char* path;
    const char* price;
    const char* parent;
    std::vector<std::string> children;
    Side byThree, byFive;
    const char *area, *perimeter, *inradius;
  } cases[] = {
      {baseTriple,
       "2,1",
       "",
       "",
       "",
       {"A 3,2 5 12 13 by 2m-n,m", "S 5,2 21 20 29 by 2m+n,m", "D 4,1 15 8 17 by m+2n,n"},
       Side::oddLeg,
       Side::hypotenuse,
       "6",
       "12",
       "1"},
      // The even leg is the shorter: A and D change rules.
      {{20, 21, 29},
       "5,2",
       "S",
       "21",
       "S 2,1 3 4 5 by 2m+n,m",
       {"A 9,2 77 36 85 by m+2n,n", "S 12,5 119 120 169 by 2m+n,m", "D 8,5 39 80 89 by 2m-n,m"},
       Side::oddLeg,
       Side::evenLeg,
       "210",
       "70",
       "6"},
      {exampleTriple,
       "55,16",
       "SADAD",
       "113321111",
       "D 23,16 273 736 785 by m+2n,n",
       {"A 87,16 7313 2784 7825 by m+2n,n", "S 126,55 12851 13860 18901 by 2m+n,m",
        "D 94,55 5811 10340 11861 by 2m-n,m"},
       Side::oddLeg,
       Side::evenLeg,
       "2436720",
       "7810",
       "624"},
  };
  for (const auto& test : cases) {
    const auto facts = tripleFacts(test.triple);
    ASSERT_TRUE(facts) << written(test.triple);
    const std::string name = written(facts->triple);
    EXPECT_EQ(written(facts->pair), test.pair) << name;
    EXPECT_EQ(lettersOf(facts->path), test.path) << name;
    // The table writes the way out letter by letter, so its length is the depth: 5 for SADAD.
    EXPECT_EQ(facts->depth, std::string(test.path).size()) << name;
    EXPECT_EQ(facts->pricePath, test.price) << name;
    // The base triple has no parent, which the table writes as an empty string.
    EXPECT_EQ(facts->parent ? written(*facts->parent) : "", test.parent) << name;
    std::vector<std::string> children;
    for (const Neighbour& child : facts->children) children.push_back(written(child));
    // Whole vectors are compared, so the order A, S, D counts as well as the content.
    EXPECT_EQ(children, test.children) << name;
    EXPECT_EQ(facts->byThree, test.byThree) << name;
    // The even leg is 2mn with one of m and n even, so it carries the factor 4 in every primitive
    // triple and the table needs no column for it.
    EXPECT_EQ(facts->byFour, Side::evenLeg) << name;
    EXPECT_EQ(facts->byFive, test.byFive) << name;
    EXPECT_EQ(facts->area.str(), test.area) << name;
    EXPECT_EQ(facts->perimeter.str(), test.perimeter) << name;
    EXPECT_EQ(facts->inradius.str(), test.inradius) << name;
  }
}

// The rules give what the tree's matrices give, and the parent is the one whose child the triple is.
TEST(TripleFacts, NeighboursAsTheMatricesMakeThem) {
  std::mt19937 random(4);
  for (int i = 0; i < 500; ++i) {
    Triple triple = baseTriple;
    // Takes 1 to 12 steps, never 0, so the triple is never the base and the check for a parent
    // below can insist on one.
    for (int step = 0; step < 1 + i % 12; ++step) triple = childByMatrix("ASD"[random() % 3], triple);
    const auto facts = tripleFacts(triple);
    ASSERT_TRUE(facts);
    for (const Neighbour& child : facts->children) {
      // The matrices work on the shorter leg first, the facts put the odd leg first. The child's
      // pair is therefore turned into a triple both ways, once for each convention.
      ASSERT_EQ(written(legsInOrder(child.pair)), written(childByMatrix(child.letter, triple)));
      ASSERT_EQ(written(child.triple), written(oddLegFirst(child.pair)));
    }
    ASSERT_TRUE(facts->parent);
    ASSERT_EQ(written(childByMatrix(facts->parent->letter, legsInOrder(facts->parent->pair))), written(triple));
    // The parent's rule leads forward, from the parent's pair to this one: for 5,2 the parent is
    // 2,1 by 2m+n,m, and 2 * 2 + 1 = 5 with the old m, 2, as n.
    ASSERT_TRUE(applied(facts->parent->rule, facts->parent->pair) == facts->pair);
    // r = (a + b - c) / 2, in the corner of the right angle.
    ASSERT_EQ(facts->inradius, (triple.a + triple.b - triple.c) / 2);
  }
}

// Price's matrices on the odd leg first, one per digit of the way.
Triple priceChild(char digit, const Triple& t) {
  // Digits 2 and 3 share one formula and differ in the sign of b's terms. From 3 4 5, digit 2
  // gives 15 8 17 and digit 3 gives 7 24 25.
  const Whole sign = digit == '2' ? -1 : 1;
  // From 3 4 5 this gives 5 12 13. The odd leg stays first, as the next digit's matrix needs it.
  if (digit == '1') return {2 * t.a + t.b - t.c, -2 * t.a + 2 * t.b + 2 * t.c, -2 * t.a + t.b + 3 * t.c};
  return {2 * t.a - sign * t.b + t.c, 2 * t.a + 2 * sign * t.b + 2 * t.c, 2 * t.a + sign * t.b + 3 * t.c};
}

TEST(TripleFacts, PricePathAsItsMatricesWalkIt) {
  std::mt19937 random(5);
  // Short ways, then ways whose m runs far past the words that the steps back are found in.
  for (int i = 0; i < 520; ++i) {
    std::string digits;
    Triple triple = baseTriple;
    // The first 500 ways have 1 to 15 digits, the last 20 have 100, 200 and so on up to 2000.
    for (int step = 0; step < (i < 500 ? 1 + i % 15 : 100 * (i - 499)); ++step) {
      digits += "123"[random() % 3];
      triple = priceChild(digits.back(), triple);
    }
    const auto pair = euclidPairOf(triple);
    ASSERT_TRUE(pair);
    // Digits were appended from the base triple outwards, so the steps found backwards from the
    // pair must come out in reversed order.
    ASSERT_EQ(pricePath(*pair), digits);
  }
}

TEST(TripleFacts, AThousandStepsOfS) {
  const auto facts = tripleFacts(byMatrices(std::string(1000, 'S')));
  ASSERT_TRUE(facts);
  // The path is kept as runs of one letter, so a thousand steps of S are a single entry while the
  // depth still counts 1000.
  ASSERT_EQ(facts->path.size(), 1u);
  EXPECT_EQ(facts->path[0].letter, 'S');
  EXPECT_EQ(facts->depth, 1000);
  EXPECT_EQ(facts->pricePath.size(), 1790u);
  EXPECT_EQ(facts->parent->letter, 'S');
  EXPECT_EQ(facts->byFour, Side::evenLeg);
}

using Real = boost::multiprecision::cpp_bin_float_50;

Real degreesOpposite(const Whole& leg, const Whole& other) {
  return atan(Real(leg) / Real(other)) * 180 / boost::math::constants::pi<Real>();
}

// Within half a unit of the last place shown, and exact where it says so.
void expectFourDecimals(const FourDecimals& shown, const Whole& numerator, const Whole& denominator, const char* what) {
  // The value is held in ten-thousandths, so half a unit is 0.00005. For 20/29 = 0.68965... the
  // nearest is 6897.
  EXPECT_LE(abs(Real(shown.tenThousandths) / 10000 - Real(numerator) / Real(denominator)), Real(0.00005)) << what;
  // Four decimals are exact just when the denominator divides ten thousand times the numerator:
  // 30000 % 5 is 0 for 3/5, but 200000 % 29 is 16 for 20/29.
  EXPECT_EQ(shown.exact, numerator * 10000 % denominator == 0) << what;
}

Triple timesMatrix(const Matrix& matrix, const Triple& t) {
  const auto row = [&](std::size_t i) { return matrix[i][0] * t.a + matrix[i][1] * t.b + matrix[i][2] * t.c; };
  Triple product{row(0), row(1), row(2)};
  // A product can come out with either leg shorter, but the steps it is compared with keep the
  // shorter leg first.
  if (product.b < product.a) std::swap(product.a, product.b);
  return product;
}

// The differences, the angles, the point on the unit circle and the matrices, each against a
// computation of its own: fifty-digit floating point, the triple itself, and the program's steps.
TEST(TripleFacts, FactsForTheClassroom) {
  const struct {
    const char* name;
    Triple triple;
    int oddAngle;          // hundredths of a degree; 0 where only the computation checks it
    std::string matrices;  // Berggren's for A, S, D
  } cases[] = {
      {"3, 4, 5", baseTriple, 3687, "ABC"},
      {"20, 21, 29", {20, 21, 29}, 4640, "CBA"},
      {"the example triple", exampleTriple, 5756, "CBA"},
      {"1,000 steps of S", byMatrices(std::string(1000, 'S')), 0, ""},
      {"a thousand steps of ASD", byMatrices([] {
         std::string letters;
         for (int i = 0; i < 1000; ++i) letters += "ASD"[i % 3];
         return letters;
       }()),
       0, ""},
  };
  // The order must be that of stepMatrices, because one index serves both below.
  const Step steps[] = {stepA, stepS, stepD};
  for (const auto& test : cases) {
    const auto facts = tripleFacts(test.triple);
    ASSERT_TRUE(facts) << test.name;
    const Triple& t = facts->triple;
    const Whole& m = facts->pair.m;
    const Whole& n = facts->pair.n;
    // With c = m² + n² and the odd leg m² - n², the difference is 2n²: for 55,16 it is 3281 - 2769
    // = 512.
    EXPECT_EQ(facts->overOddLeg, 2 * n * n) << test.name;
    // Here c less the even leg 2mn is a square: 3281 - 1760 = 39² = 1521.
    EXPECT_EQ(facts->overEvenLeg, (m - n) * (m - n)) << test.name;
    // One side is divisible by 3, one by 4 and one by 5, possibly the same side. The base triple's
    // product is 60 itself.
    EXPECT_EQ(t.a * t.b * t.c % 60, 0) << test.name;
    const Real oddAngle = degreesOpposite(t.a, t.b);
    EXPECT_LE(abs(Real(facts->oddAngleHundredths) / 100 - oddAngle), Real(0.005)) << test.name;
    if (test.oddAngle != 0) {
      EXPECT_EQ(facts->oddAngleHundredths, test.oddAngle) << test.name;
    }
    expectFourDecimals(facts->pointX, t.a, t.c, test.name);
    expectFourDecimals(facts->pointY, t.b, t.c, test.name);
    // The tangent of half the angle is 2mn / (c + m² - n²) = 2mn / 2m² = n/m. For 5,2 that is
    // 20/50 = 0.4, shown as 4000 and exact.
    expectFourDecimals(facts->halfAngleTangent, facts->pair.n, facts->pair.m, test.name);
    // θ at the origin is the angle opposite the even leg.
    EXPECT_LE(abs(tan((90 - oddAngle) * boost::math::constants::pi<Real>() / 360) -
                  Real(facts->pair.n) / Real(facts->pair.m)),
              Real(1e-40))
        << test.name;
    std::string matrices;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      const BerggrenMatrix matrix = facts->stepMatrices[i];
      matrices += "ABC"[static_cast<std::size_t>(matrix)];
      // Each step changes its triple in place, so every round starts from a fresh one. The step
      // takes the shorter leg first and the matrix the odd leg, which is why A and D trade
      // matrices when the even leg is shorter: "ABC" for 3 4 5, "CBA" for 21 20 29.
      Triple stepped = legsInOrder(facts->pair);
      steps[i](stepped);
      EXPECT_EQ(timesMatrix(berggrenMatrices[static_cast<std::size_t>(matrix)], t), stepped) << test.name << " " << i;
    }
    if (!test.matrices.empty()) {
      EXPECT_EQ(matrices, test.matrices) << test.name;
    }
  }
  const auto facts = tripleFacts({20, 21, 29});
  EXPECT_EQ(timesMatrix(berggrenMatrices[static_cast<std::size_t>(facts->stepMatrices[0])], facts->triple),
            (Triple{36, 77, 85}));
  EXPECT_EQ(timesMatrix(berggrenMatrices[static_cast<std::size_t>(facts->stepMatrices[2])], facts->triple),
            (Triple{39, 80, 89}));
}

TEST(TripleFacts, NothingForWhatIsNoPrimitiveTriple) {
  // Refused are a common factor of 2, a leg of 0, and sides that break a² + b² = c², such as 4 3 6
  // with 25 against 36.
  for (const Triple& triple : {Triple{6, 8, 10}, Triple{0, 1, 1}, Triple{4, 3, 6}, Triple{1, 1, 1}, Triple{}}) {
    EXPECT_FALSE(tripleFacts(triple)) << written(triple);
  }
  // The legs may come in either order.
  EXPECT_TRUE(tripleFacts({4, 3, 5}));
}

// The legs split before any search, into (m - n)(m + n) and 2mn, while c = m² + n² has no such
// split. Legs can thus be factored where a c of about the same length is given up. For 55,16 the
// odd leg is 39 * 71, hence "3 13 71".
TEST(TripleFacts, SideFactors) {
  const struct {
    const char* name;
    EuclidPair pair;
    std::uint64_t work;
    const char *hypotenuse, *oddLeg, *evenLeg;
  } cases[] = {
      {"3, 4, 5", basePair(), sideFactorWork, "5", "3", "2^2"},
      {"the example triple", {55, 16}, sideFactorWork, "17 193", "3 13 71", "2^5 5 11"},
      // Legs of 50 digits, from m - n, m + n, m and n of 25 digits or fewer; c has 51.
      {"legs from their factors",
       {Whole("10000169438543008641744890"), Whole("1000149991540834626269691")},
       sideFactorWork,
       "not factored",
       "19 31 709 1698233 12242521 19695517 578964180530728593053399",
       "2^2 3 5 359 2521 27239 34092454740986297 396674709977905935809"},
      {"1,000 steps of S", *euclidPairOf(byMatrices(std::string(1000, 'S'))), sideFactorWork, "not factored",
       "not factored", "not factored"},
  };
  for (const auto& test : cases) {
    const SideFactors sides = factorSides(test.pair, test.work, {});
    EXPECT_EQ(written(sides.hypotenuse), test.hypotenuse) << test.name;
    EXPECT_EQ(written(sides.oddLeg), test.oddLeg) << test.name;
    EXPECT_EQ(written(sides.evenLeg), test.evenLeg) << test.name;
  }
}

TEST(TripleFacts, AStopByTheHookStopsEverySideAfter) {
  // c has 43 digits and costs nothing; the odd leg's first unit of work asks the hook.
  const SideFactors sides = factorSides({Whole("1000000000000000000000"), Whole("10000000000000000001")},
                                        sideFactorWork, {1, [] { return false; }});
  // The size limit is reported as such, not as an interruption. The sides are worked in the order
  // c, odd leg, even leg, so the hook's refusal at the odd leg also decides the even one.
  EXPECT_EQ(sides.hypotenuse.status, FactorStatus::tooLarge);
  EXPECT_EQ(sides.oddLeg.status, FactorStatus::interrupted);
  EXPECT_EQ(sides.evenLeg.status, FactorStatus::interrupted);
}

}  // namespace
