// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// The test framework builds a new fixture for each test, so every TEST_F here starts with the box
// on its own screen and no fill from another test.
class FillTest : public ::testing::Test {
 protected:
  // A box of border colour 4 whose inside spans columns 101 to 199 and rows 101 to 149.
  void SetUp() override { drawBox(screen, 100, 100, 200, 150, 4); }
  // The inside has 199 - 101 + 1 = 99 columns and 149 - 101 + 1 = 49 rows, 4851 pixels. An exact
  // count finds both a gap in the fill and a leak out of the box.
  static constexpr int insideArea = 99 * 49;
  Screen screen;
};

TEST_F(FillTest, FillsTheInsideUpToTheBorder) {
  fillArea(screen, 150, 125, 9, 4);
  EXPECT_EQ(countOf(screen.frame, 9), insideArea);
  EXPECT_EQ(pixelAt(screen.frame, 101, 101), 9);
  EXPECT_EQ(pixelAt(screen.frame, 199, 149), 9);
  EXPECT_EQ(pixelAt(screen.frame, 100, 125), 4);
  EXPECT_EQ(pixelAt(screen.frame, 99, 125), 0);
}

TEST_F(FillTest, PassesThroughOtherColoursAndTheFillColour) {
  // The two lines cut the inside into quarters. The seed lies in the lower left one, so the full
  // count is reached only if the fill crosses both, the second in the fill colour itself.
  drawLine(screen, 150, 101, 150, 149, 2);
  drawLine(screen, 101, 125, 199, 125, 9);
  setPixel(screen, 120, 110, 9);
  fillArea(screen, 110, 140, 9, 4);
  EXPECT_EQ(countOf(screen.frame, 9), insideArea);
  EXPECT_EQ(countOf(screen.frame, 2), 0);
}

TEST_F(FillTest, FillsTheSameAreaAgainInAnotherColour) {
  fillArea(screen, 150, 125, 9, 4);
  fillArea(screen, 150, 125, 11, 4);
  EXPECT_EQ(countOf(screen.frame, 11), insideArea);
}

TEST_F(FillTest, ColoursKeepTheirLowFourBits) {
  // In four bits -1 is 15 and 20 is 4, the colour of the box.
  fillArea(screen, 150, 125, -1, 20);
  EXPECT_EQ(countOf(screen.frame, 15), insideArea);
}

TEST_F(FillTest, SpreadsFourConnectedThroughAWindingCorridor) {
  // Walls every other column, open alternately at the top and the bottom.
  for (int x = 102; x < 198; x += 2) {
    // Wall 102 (51 is odd) leaves row 101 open, wall 104 (52 is even) leaves row 149 open, and so
    // on by turns.
    const bool openBelow = (x / 2) % 2 == 0;
    drawLine(screen, x, openBelow ? 101 : 102, x, openBelow ? 148 : 149, 4);
  }
  fillArea(screen, 101, 101, 11, 4);
  EXPECT_EQ(pixelAt(screen.frame, 103, 125), 11);
  EXPECT_EQ(pixelAt(screen.frame, 199, 149), 11);
  // Walls, box and fill together must cover the whole box of 101 by 51 pixels, so no pixel of the
  // corridor is missed.
  EXPECT_EQ(countOf(screen.frame, 4) + countOf(screen.frame, 11), 101 * 51);
}

TEST_F(FillTest, DoesNotLeakThroughTheCornersOfADiagonalBorder) {
  drawLine(screen, 300, 0, 779, 479, 4);
  fillArea(screen, 639, 0, 13, 4);
  // The line holds pixel 300 + y in row y, leaving 339 - y pixels to its right. Rows 0 to 338 sum
  // to 339 + 338 + ... + 1.
  EXPECT_EQ(countOf(screen.frame, 13), 339 * 340 / 2);
  EXPECT_EQ(pixelAt(screen.frame, 639, 338), 13);
  EXPECT_EQ(pixelAt(screen.frame, 638, 339), 0);
}

// This suite has its own name because TEST and TEST_F cannot share one.
TEST(FillTestOnAnEmptyFrame, FillsWhole) {
  Screen screen;
  fillArea(screen, 639, 479, 5, 4);
  EXPECT_EQ(countOf(screen.frame, 5), frameWidth * frameHeight);
}

TEST_F(FillTest, SeedOutsideOrOnTheBorderFillsNothing) {
  struct Case {
    const char* name;
    double x;
    double y;
  };
  const Case cases[] = {
      {"left of the frame", -1, 125}, {"below the frame", 150, 480},
      {"far away", 1e300, -1e300},    {"not a number", std::numeric_limits<double>::quiet_NaN(), 125},
      {"on the border", 100, 125},
  };
  for (const Case& c : cases) {
    // The cases share one screen, so a pixel filled by an earlier case would fail the later ones
    // too.
    fillArea(screen, c.x, c.y, 9, 4);
    EXPECT_EQ(countOf(screen.frame, 9), 0) << c.name;
  }
}

TEST_F(FillTest, SeedIsMappedThroughTheWorldWindow) {
  // The window is twice the frame in both directions with y upwards: x = 300 maps to 150, and y =
  // 708 to 479 - 354 = 125.
  setWorldWindow(screen, 0, 0, 639 * 2, 479 * 2);
  fillArea(screen, 300, 958 - 250, 9, 4);
  EXPECT_EQ(countOf(screen.frame, 9), insideArea);
}

}  // namespace
