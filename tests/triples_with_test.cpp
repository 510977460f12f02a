// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "numbers_below_ten_to_forty.h"
#include "triples/factor.h"
#include "triples/tree_path.h"
#include "triples/triples_with.h"

namespace {

using Row = std::vector<Whole>;  // odd leg, even leg, hypotenuse

// Each call gets a fresh budget, so work spent on one n does not shorten the allowance of the
// next. Tests that need a smaller or stoppable budget call findTriples directly.
TriplesWith triplesWith(const Whole& n) {
  WorkBudget budget(oneSecondOfWork);
  return findTriples(n, budget);
}

// Equal hypotenuses are settled by the odd leg, so that lists can be compared with ==: for 65, 33
// 56 65 comes before 63 16 65.
std::vector<Row> sortedByHypotenuse(std::vector<Row> rows) {
  std::sort(rows.begin(), rows.end(),
            [](const Row& x, const Row& y) { return x[2] != y[2] ? x[2] < y[2] : x[0] < y[0]; });
  return rows;
}

// Keeps the rows in the order they came, so comparing with a sorted reference checks the order as
// well as the sides.
std::vector<Row> foundRows(const TriplesWith& found) {
  std::vector<Row> rows;
  for (const TripleWith& row : found.rows(0, found.count())) {
    rows.push_back({row.triple.a, row.triple.b, row.triple.c});
  }
  return rows;
}

// The reference: Euclid's m and k over all pairs that can make a side of at most `largest`.
std::map<std::uint64_t, std::vector<Row>> bySideUpTo(std::uint64_t largest) {
  std::map<std::uint64_t, std::vector<Row>> bySide;
  // The smallest side for a given m is the odd leg at k = m - 1, which is 2m - 1. Once that passes
  // `largest`, no larger m can contribute; for 10,000 the last m is 5000.
  for (std::uint64_t m = 2; 2 * m - 1 <= largest; ++m) {
    for (std::uint64_t k = 1; k < m; ++k) {
      const std::uint64_t odd = m * m - k * k;
      const std::uint64_t even = 2 * m * k;
      const std::uint64_t c = m * m + k * k;
      // Equal parity or a common factor gives sides that share a factor: m = 3, k = 1 would give
      // 8, 6, 10.
      if ((m + k) % 2 == 0 || std::gcd(m, k) != 1) continue;
      for (const std::uint64_t side : {odd, even, c}) {
        if (side <= largest) bySide[side].push_back({Whole(odd), Whole(even), Whole(c)});
      }
    }
  }
  // The loops go by m, not by hypotenuse: m = 7, k = 6 gives 85 before m = 8, k = 1 gives 65.
  for (auto& [side, rows] : bySide) rows = sortedByHypotenuse(rows);
  return bySide;
}

TEST(TriplesWith, EveryNumberUpTo10000AsEuclidsPairsGiveThem) {
  constexpr std::uint64_t largest = 10000;
  const auto bySide = bySideUpTo(largest);
  for (std::uint64_t n = 1; n <= largest; ++n) {
    const TriplesWith found = triplesWith(n);
    const auto expected = bySide.find(n);
    const TriplesStatus status = n == 1       ? TriplesStatus::noneForOne
                                 : n % 4 == 2 ? TriplesStatus::noneTwoModFour
                                              : TriplesStatus::found;
    ASSERT_EQ(found.status(), status) << n;
    ASSERT_EQ(found.order(), TripleOrder::byHypotenuse) << n;
    // A number that is no side of a primitive triple has no key in the map, so end() stands for
    // the empty list.
    ASSERT_EQ(foundRows(found), expected == bySide.end() ? std::vector<Row>{} : expected->second) << n;
  }
}

// Depths and paths against the way back letter by letter.
TEST(TriplesWith, RowsCarryTheirWayFromTheBase) {
  for (std::uint64_t n = 3; n <= 1200; ++n) {
    for (const TripleWith& row : triplesWith(n).rows(0, maxSortedTriples)) {
      const Triple ordered = legsInOrder(row.pair);
      // The limit leaves room for the deep rows: odd leg 1199 with m = 600, k = 599 lies (1199 -
      // 3) / 2 = 598 letters from the base.
      const auto letters = treePath(ordered, 1000);
      ASSERT_TRUE(letters) << n;
      ASSERT_EQ(lettersOf(row.path), *letters) << n;
      ASSERT_EQ(row.depth, letters->size()) << n;
    }
  }
}

TEST(TriplesWith, SixtyFive) {
  std::vector<std::string> rows;
  for (const TripleWith& row : triplesWith(65).rows(0, 10)) {
    rows.push_back(row.triple.a.str() + " " + row.triple.b.str() + " " + row.triple.c.str() + " depth " +
                   row.depth.str() + " " + lettersOf(row.path));
  }
  // The rows come from the pairs (7, 4), (8, 1), (9, 4) and (33, 32). The first two have 65 as
  // hypotenuse; the others split 65 into (m - k)(m + k) as 5 * 13 and 1 * 65.
  const std::vector<std::string> expected{
      "33 56 65 depth 2 DD",
      "63 16 65 depth 3 DAA",
      "65 72 97 depth 2 DS",
      "65 2112 2113 depth 31 " + std::string(31, 'A'),
  };
  EXPECT_EQ(rows, expected);
}

// The reference for a large n: hypotenuses from every m with a square n - m², legs from every
// divisor below the root.
std::vector<Row> bySearch(std::uint64_t n) {
  std::vector<Row> rows;
  // Since k < m, m² must exceed n / 2, so smaller m are skipped. The k < m test below drops a
  // first m that rounding down made too small.
  for (auto m = static_cast<std::uint64_t>(std::sqrt(n / 2.0)); m * m <= n; ++m) {
    const std::uint64_t rest = n - m * m;
    // The floating-point root can be off for a large rest, so the two loops move k to the exact
    // integer root before the square is tested.
    auto k = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(rest)));
    while (k * k > rest) --k;
    while ((k + 1) * (k + 1) <= rest) ++k;
    // Parity needs no test here: n is odd, so m² + k² = n already makes one of them even. When m²
    // = n, k is 0 and the gcd is m, which rejects the pair.
    if (k * k == rest && k < m && std::gcd(m, k) == 1)
      rows.push_back({Whole(m * m - k * k), Whole(2 * m * k), Whole(n)});
  }
  // Here u is m - k and n / u is m + k. Stopping below the root keeps k above 0 and meets each
  // split once.
  for (std::uint64_t u = 1; u * u < n; u += 2) {
    if (n % u != 0 || std::gcd(u, n / u) != 1) continue;
    // Whole is needed because with u = 1, m is about n / 2, and its square does not fit 64 bits
    // for the ten-prime n. Both factors are odd, so the halves are exact.
    const Whole m = (Whole(n / u) + u) / 2;
    const Whole k = (Whole(n / u) - u) / 2;
    rows.push_back({Whole(n), 2 * m * k, m * m + k * k});
  }
  return sortedByHypotenuse(rows);
}

TEST(TriplesWith, TenPrimesAsTheSearchFindsThem) {
  const std::uint64_t n = 5ull * 13 * 17 * 29 * 37 * 41 * 53 * 61 * 73 * 89;
  const TriplesWith found = triplesWith(n);
  // All ten primes are 1 mod 4, so there are 2^9 rows with n as hypotenuse and 2^9 with n as odd
  // leg.
  EXPECT_EQ(found.count(), 1024u);
  EXPECT_EQ(foundRows(found), bySearch(n));
}

TEST(TriplesWith, FifteenPrimesGiveTheMostBelow2To64AllSorted) {
  const Whole n("16294579238595022365");  // 3 * 5 * ... * 53
  const TriplesWith found = triplesWith(n);
  // The factor 3 rules out n as a hypotenuse, which leaves 2^14 = 16,384 rows, exactly the sorting
  // limit.
  ASSERT_EQ(found.count(), maxSortedTriples);
  EXPECT_EQ(found.order(), TripleOrder::byHypotenuse);
  const auto rows = found.rows(0, maxSortedTriples);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].triple.a, n);
    ASSERT_EQ(rows[i].triple.a * rows[i].triple.a + rows[i].triple.b * rows[i].triple.b,
              rows[i].triple.c * rows[i].triple.c);
    if (i > 0) {
      // A strict comparison also rules out repeated rows.
      ASSERT_LT(rows[i - 1].triple.c, rows[i].triple.c);
    }
  }
}

TEST(TriplesWith, RowsFromAnyIndex) {
  const TriplesWith found = triplesWith(1105);
  const auto all = found.rows(0, 100);
  ASSERT_EQ(all.size(), 8u);
  // 1105 = 5 * 13 * 17 has 8 rows. A request is cut at the end of the list, and one that starts at
  // or past the end, or asks for 0 rows, gives an empty result.
  const struct {
    std::uint64_t first;
    std::size_t count;
    std::size_t expected;
  } cases[] = {{0, 5, 5}, {5, 5, 3}, {7, 5, 1}, {8, 5, 0}, {100, 5, 0}, {3, 0, 0}};
  for (const auto& test : cases) {
    const auto rows = found.rows(test.first, test.count);
    ASSERT_EQ(rows.size(), test.expected) << test.first;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i].pair == all[test.first + i].pair) << test.first;
  }
}

// Checks a row by its own arithmetic, for numbers too large for the search. It also takes the path
// back to its pair and depth, so the three must agree.
void expectHolds(const TripleWith& row, const Whole& n) {
  const Triple& t = row.triple;
  EXPECT_TRUE(t.a == n || t.b == n || t.c == n) << n;
  EXPECT_EQ(t.a * t.a + t.b * t.b, t.c * t.c) << n;
  EXPECT_EQ(gcd(t.a, t.b), 1) << n;
  EXPECT_TRUE(pairAt(row.path) == row.pair) << n;
  EXPECT_EQ(depthOf(row.path), row.depth) << n;
}

TEST(TriplesWith, PastTwoTo64) {
  const Whole prime("18446744073709551629");  // 2^64 + 13, 1 mod 4
  const TriplesWith few = triplesWith(prime);
  ASSERT_EQ(few.count(), 2u);
  EXPECT_EQ(few.order(), TripleOrder::byHypotenuse);
  const auto rows = few.rows(0, 2);
  EXPECT_EQ(rows[0].triple.c, prime);
  EXPECT_EQ(rows[1].triple.a, prime);
  // This row has m - k = 1 and m + k = prime, the same form as the 31 steps for 65.
  EXPECT_EQ(rows[1].depth, (prime - 3) / 2);
  for (const TripleWith& row : rows) expectHolds(row, prime);
}

// 21 primes 1 mod 4, the most that 40 digits hold: 2^20 rows with n as hypotenuse, then as many with n
// as the odd leg.
TEST(TriplesWith, MillionsPastTwoTo64InTheOrderOfPrimeSubsets) {
  const Whole n("470129148462972304331447610617832215605");
  const TriplesWith found = triplesWith(n);
  ASSERT_EQ(found.status(), TriplesStatus::found);
  ASSERT_EQ(found.count(), std::uint64_t{1} << 21);
  EXPECT_EQ(found.order(), TripleOrder::byPrimeSubsets);
  const std::uint64_t half = found.count() / 2;
  std::set<std::string> seen;
  // The windows cover both ends and both sides of the middle, where n changes from hypotenuse to
  // leg. They do not overlap, so a pair seen twice is an error.
  for (const std::uint64_t first : {std::uint64_t{0}, half - 100, half, found.count() - 100}) {
    for (const TripleWith& row : found.rows(first, 100)) {
      expectHolds(row, n);
      EXPECT_TRUE(seen.insert(row.pair.m.str() + "," + row.pair.n.str()).second) << "a row twice";
    }
  }
  EXPECT_EQ(found.rows(0, 1)[0].triple.c, n);
  EXPECT_EQ(found.rows(half - 1, 1)[0].triple.c, n);
  // The leg half opens with the split 1 * n, where m - k = 1 and m + k = n.
  EXPECT_EQ(found.rows(half, 1)[0].pair.m, (n + 1) / 2);
  EXPECT_EQ(found.rows(found.count() - 1, 5).size(), 1u);
}

// 16 odd primes: 32,768 rows, each once.
TEST(TriplesWith, EveryRowOnceInTheOrderOfPrimeSubsets) {
  const Whole n("961380175077106319535");
  const TriplesWith found = triplesWith(n);
  ASSERT_EQ(found.count(), 32768u);
  EXPECT_EQ(found.order(), TripleOrder::byPrimeSubsets);
  // The odd leg is n in every row, so the even leg alone tells rows apart.
  std::set<Whole> evenLegs;
  for (const TripleWith& row : found.rows(0, 32768)) {
    ASSERT_EQ(row.triple.a, n);
    ASSERT_EQ(row.triple.a * row.triple.a + row.triple.b * row.triple.b, row.triple.c * row.triple.c);
    evenLegs.insert(row.triple.b);
  }
  EXPECT_EQ(evenLegs.size(), 32768u);
}

// With k distinct primes, n odd is a leg of 2^(k-1) triples and, when every prime is 1 mod 4, the
// hypotenuse of as many more; n = 0 mod 4 is a leg of 2^(k-1), counting 2, and never a hypotenuse.
std::uint64_t expectedCount(const Whole& n, const std::vector<PrimePower>& primes) {
  if (n % 4 == 2) return 0;
  // Needs at least one prime, so n = 1 must not be passed. Powers count once: 60 = 2² * 3 * 5
  // gives 2^2 = 4 rows, and 65 gives 2 + 2.
  const std::uint64_t legs = std::uint64_t{1} << (primes.size() - 1);
  const bool hypotenuse = n % 2 == 1 && std::all_of(primes.begin(), primes.end(),
                                                    [](const PrimePower& power) { return power.prime % 4 == 1; });
  return hypotenuse ? 2 * legs : legs;
}

TEST(TriplesWith, EveryHardNumberBelowTenToFortyHasItsWholeList) {
  for (const auto& [name, text] : numbersBelowTenToForty) {
    const Whole n(text);
    // This budget serves only the factoring behind the expected count; triplesWith makes its own.
    WorkBudget budget(oneSecondOfWork);
    const Factorization factors = factor(n, budget);
    ASSERT_EQ(factors.status, FactorStatus::factored) << name;
    const TriplesWith found = triplesWith(n);
    ASSERT_EQ(found.status(), n % 4 == 2 ? TriplesStatus::noneTwoModFour : TriplesStatus::found) << name;
    ASSERT_EQ(found.count(), expectedCount(n, factors.primes)) << name;
    std::set<std::string> seen;
    for (const TripleWith& row : found.rows(0, found.count())) {
      expectHolds(row, n);
      EXPECT_TRUE(seen.insert(row.triple.a.str() + "," + row.triple.b.str()).second) << name << ": a row twice";
    }
  }
}

TEST(TriplesWith, TooLargeOrStopped) {
  EXPECT_EQ(triplesWith(Whole("10000000000000000000000000000000000000001")).status(), TriplesStatus::tooLarge);
  // The same number ends as tooLarge when the work runs out and as interrupted when the callback
  // returns false, so callers can tell the two apart.
  WorkBudget small(100'000);
  EXPECT_EQ(findTriples(Whole("1000000000000000005490000000000000001989"), small).status(), TriplesStatus::tooLarge);
  WorkBudget stopped(oneSecondOfWork, {1, [] { return false; }});
  EXPECT_EQ(findTriples(Whole("1000000000000000005490000000000000001989"), stopped).status(),
            TriplesStatus::interrupted);
  // Even a small n heeds the callback, and a stopped search reports no rows.
  WorkBudget stoppedEarly(oneSecondOfWork, {1, [] { return false; }});
  const TriplesWith none = findTriples(1105, stoppedEarly);
  EXPECT_EQ(none.status(), TriplesStatus::interrupted);
  EXPECT_EQ(none.count(), 0u);
}

}  // namespace
