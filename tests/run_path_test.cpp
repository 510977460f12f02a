// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tree_matrices.h"
#include "triples/run_path.h"
#include "triples/tree_path.h"

namespace {

// Checks ways in the tree kept as runs, each a letter with a count. Random letter strings become a
// triple by the matrices, then a pair, then runs, and these must agree with the walk back letter
// by letter; fixed cases compare the runs as text such as "S1 A1", and runs with huge counts go
// out to a pair and back.
std::string written(const RunPath& path) {
  std::string text;
  for (const Run& run : path) text += (text.empty() ? "" : " ") + std::string(1, run.letter) + run.count.str();
  return text;
}

// Random ways out, with long stretches of one letter, against the letter-by-letter way back.
TEST(RunPath, AsTheWayBackLetterByLetter) {
  std::mt19937 random(21);
  for (int i = 0; i < 3000; ++i) {
    std::string letters;
    // The bound is drawn anew at each check, so short strings are common and some stay empty; a
    // last stretch of up to 30 letters can carry the length past 59.
    while (letters.size() < random() % 60)
      letters.append(1 + random() % (random() % 4 == 0 ? 30 : 3), "ASD"[random() % 3]);
    const Triple triple = byMatrices(letters);
    const auto pair = euclidPairOf(triple);
    ASSERT_TRUE(pair) << letters;
    const RunPath path = runPathOf(*pair);
    ASSERT_EQ(lettersOf(path), treePath(triple, 1000)) << letters;
    ASSERT_EQ(lettersOf(path), letters);
    ASSERT_EQ(depthOf(path), letters.size()) << letters;
    ASSERT_TRUE(pairAt(path) == *pair) << letters;
  }
}

TEST(RunPath, KnownWays) {
  // This is 2^64 - 59. The first pair made from it has m - n = 1 and m + n equal to it, so its odd
  // leg is the number itself; with k = 9223372036854775778 that lies k - 1 steps out.
  const Whole nearTwoTo64("18446744073709551557");
  const struct {
    const char* name;
    EuclidPair pair;
    std::string runs;
  } cases[] = {
      {"3, 4, 5", basePair(), ""},
      {"the example triple", {55, 16}, "S1 A1 D1 A1 D1"},
      {"odd leg 2k + 1 lies k - 1 steps out along A",
       {(nearTwoTo64 + 1) / 2, (nearTwoTo64 - 1) / 2},
       "A9223372036854775777"},
      {"even leg 2^64: D from 3, 4, 5, then A, as the even leg is the shorter",
       {Whole("9223372036854775808"), 1},
       "D1 A4611686018427387902"},
  };
  for (const auto& test : cases) EXPECT_EQ(written(runPathOf(test.pair)), test.runs) << test.name;
}

// Runs far too long for letters go out and come back as they were.
TEST(RunPath, LongRunsComeBackWhole) {
  const Whole huge("100000000000000000000000000000");
  const RunPath paths[] = {
      {{'A', huge}},
      {{'D', 1}, {'A', huge}},
      {{'S', 3}, {'A', huge}, {'D', 2}, {'A', 5}, {'S', 1}, {'A', huge * huge}},
      {{'D', 7}, {'S', 2}, {'D', 1}, {'A', 1}, {'D', 3}, {'A', huge}},
  };
  for (const RunPath& path : paths) {
    const EuclidPair pair = pairAt(path);
    EXPECT_EQ(written(runPathOf(pair)), written(path));
  }
}

}  // namespace
