/*
 * Adds inclusive pixel ranges to Stretches one at a time and compares what it then holds with the
 * expected merged list, first for various orders of arrival and then with its room used up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen/stretches.h"

namespace {

struct Case {
  const char* name;
  std::vector<Range> added;
  std::vector<Range> kept;
};

std::vector<Range> keptBy(const Stretches& stretches) { return {stretches.begin(), stretches.end()}; }

// The repainted parts of a line come in any order; each pixel must stay in exactly one kept stretch.
TEST(StretchesTest, KeepsSortedStretchesMergedWhereTheyTouch) {
  // Both ends belong to a range, so {1, 3} and {4, 6} leave no gap, while {1, 3} and {5, 6} leave
  // out pixel 4.
  const Case cases[] = {
      {"apart, given out of order", {{20, 25}, {1, 3}, {10, 12}}, {{1, 3}, {10, 12}, {20, 25}}},
      {"touching ends merge", {{1, 3}, {4, 6}}, {{1, 6}}},
      {"one past the end stays apart", {{1, 3}, {5, 6}}, {{1, 3}, {5, 6}}},
      {"inside an earlier one", {{1, 10}, {4, 6}}, {{1, 10}}},
      {"bridging several", {{1, 2}, {5, 6}, {9, 10}, {14, 15}, {2, 9}}, {{1, 10}, {14, 15}}},
      {"covering all", {{3, 4}, {7, 8}, {0, 20}}, {{0, 20}}},
      {"single pixels", {{5, 5}, {5, 5}, {6, 6}, {4, 4}}, {{4, 6}}},
  };
  for (const Case& test : cases) {
    Stretches stretches;
    for (const Range& range : test.added) EXPECT_TRUE(stretches.add(range)) << test.name;
    EXPECT_EQ(keptBy(stretches), test.kept) << test.name;
  }
}

TEST(StretchesTest, RefusesAStretchBeyondItsRoomButStillMergesIntoKeptOnes) {
  Stretches stretches;
  // Sixteen separate ranges fill the room. {1000, 1001} would need another place, but {2, 9} joins
  // {0, 1} to {10, 11}.
  for (long long i = 0; i < 16; ++i) ASSERT_TRUE(stretches.add({i * 10, i * 10 + 1}));
  EXPECT_FALSE(stretches.add({1000, 1001}));
  EXPECT_TRUE(stretches.add({2, 9}));
  EXPECT_EQ(keptBy(stretches).front(), (Range{0, 11}));
}

}  // namespace
