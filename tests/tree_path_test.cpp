// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "triples/steps.h"
#include "triples/tree_path.h"
#include "triples/triple.h"

namespace {

// Checks the walk from a triple back to 3, 4, 5, which gives the letters of its way. walkedOut()
// goes out by the program's own steps, and treePath must return the same letters, for every way of
// up to seven steps and for some far longer. This limit is high enough to play no part where the
// limit is not what is tested.
constexpr std::size_t noLimit = 100000;

// The triple that the letters reach from 3, 4, 5, stepped as the keys A, S and D step it.
Triple walkedOut(const std::string& letters) {
  Triple triple = baseTriple;
  for (const char letter : letters) {
    if (letter == 'A') stepA(triple);
    if (letter == 'S') stepS(triple);
    if (letter == 'D') stepD(triple);
  }
  return triple;
}

TEST(TreePath, KnownTriples) {
  const struct {
    const char* name;
    Triple triple;
    std::string letters;
  } cases[] = {
      {"the base triple", baseTriple, ""},    {"its S child", {20, 21, 29}, "S"},
      {"its A child", {5, 12, 13}, "A"},      {"its D child", {8, 15, 17}, "D"},
      {"two S steps", {119, 120, 169}, "SS"}, {"the example triple", exampleTriple, "SADAD"},
  };
  for (const auto& test : cases) EXPECT_EQ(treePath(test.triple, noLimit), test.letters) << test.name;
}

// Every way of up to seven steps, against the steps themselves.
TEST(TreePath, GivesBackEveryWayOut) {
  std::string letters;
  for (int length = 1; length <= 7; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 3;
    for (int number = 0; number < count; ++number) {
      letters.clear();
      // The number is read in base 3, lowest digit first, so each way of this length comes once:
      // for length 3, number 5 gives the digits 2, 1, 0 and the letters "DSA".
      for (int rest = number, i = 0; i < length; ++i, rest /= 3) letters += "ASD"[rest % 3];
      ASSERT_EQ(treePath(walkedOut(letters), noLimit), letters);
    }
  }
}

TEST(TreePath, StopsAtTheLimitOrWhereTheWayBackIsLost) {
  // The limit is inclusive, and going over it gives no way at all, not a shortened one. No way
  // also differs from the empty way, which belongs to 3, 4, 5 itself.
  const struct {
    const char* name;
    Triple triple;
    std::size_t maxLetters;
    std::optional<std::string> letters;
  } cases[] = {
      {"just at the limit", walkedOut(std::string(300, 'A')), 300, std::string(300, 'A')},
      {"one letter over it", walkedOut(std::string(301, 'A')), 300, std::nullopt},
      {"far past the exact range of doubles", walkedOut(std::string(400, 'S')), noLimit, std::string(400, 'S')},
      {"a multiple, whose parents end in 0, k, k", {6, 8, 10}, noLimit, std::nullopt},
  };
  for (const auto& test : cases) EXPECT_EQ(treePath(test.triple, test.maxLetters), test.letters) << test.name;
}

}  // namespace
