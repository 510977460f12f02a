// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "screen/screen.h"

namespace {

int pixelAt(int x, int y) { return screenFrame().pixels[static_cast<std::size_t>(y * frameWidth + x)]; }

int countOf(int colour) {
  int count = 0;
  for (const auto pixel : screenFrame().pixels) count += pixel == colour;
  return count;
}

class FillTest : public ::testing::Test {
 protected:
  // A box of border colour 4 whose inside spans columns 101 to 199 and rows 101 to 149.
  void SetUp() override {
    openGraphicsScreen();
    drawBox(100, 100, 200, 150, 4);
  }
  static constexpr int insideArea = 99 * 49;
};

TEST_F(FillTest, FillsTheInsideUpToTheBorder) {
  fillArea(150, 125, 9, 4);
  EXPECT_EQ(countOf(9), insideArea);
  EXPECT_EQ(pixelAt(101, 101), 9);
  EXPECT_EQ(pixelAt(199, 149), 9);
  EXPECT_EQ(pixelAt(100, 125), 4);
  EXPECT_EQ(pixelAt(99, 125), 0);
}

TEST_F(FillTest, PassesThroughOtherColoursAndTheFillColour) {
  drawLine(150, 101, 150, 149, 2);
  drawLine(101, 125, 199, 125, 9);
  setPixel(120, 110, 9);
  fillArea(110, 140, 9, 4);
  EXPECT_EQ(countOf(9), insideArea);
  EXPECT_EQ(countOf(2), 0);
}

TEST_F(FillTest, FillsTheSameAreaAgainInAnotherColour) {
  fillArea(150, 125, 9, 4);
  fillArea(150, 125, 11, 4);
  EXPECT_EQ(countOf(11), insideArea);
}

TEST_F(FillTest, ColoursKeepTheirLowFourBits) {
  fillArea(150, 125, -1, 20);
  EXPECT_EQ(countOf(15), insideArea);
}

TEST_F(FillTest, SpreadsFourConnectedThroughAWindingCorridor) {
  // Walls every other column, open alternately at the top and the bottom.
  for (int x = 102; x < 198; x += 2) {
    const bool openBelow = (x / 2) % 2 == 0;
    drawLine(x, openBelow ? 101 : 102, x, openBelow ? 148 : 149, 4);
  }
  fillArea(101, 101, 11, 4);
  EXPECT_EQ(pixelAt(103, 125), 11);
  EXPECT_EQ(pixelAt(199, 149), 11);
  EXPECT_EQ(countOf(4) + countOf(11), 101 * 51);
}

TEST_F(FillTest, DoesNotLeakThroughTheCornersOfADiagonalBorder) {
  drawLine(300, 0, 779, 479, 4);
  fillArea(639, 0, 13, 4);
  EXPECT_EQ(countOf(13), 339 * 340 / 2);
  EXPECT_EQ(pixelAt(639, 338), 13);
  EXPECT_EQ(pixelAt(638, 339), 0);
}

TEST_F(FillTest, AnEmptyFrameFillsWhole) {
  openGraphicsScreen();
  fillArea(639, 479, 5, 4);
  EXPECT_EQ(countOf(5), frameWidth * frameHeight);
}

TEST_F(FillTest, SeedOutsideOrOnTheBorderFillsNothing) {
  struct Case {
    const char* name;
    double x;
    double y;
  };
  const Case cases[] = {
      {"left of the frame", -1, 125},
      {"below the frame", 150, 480},
      {"far away", 1e300, -1e300},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 125},
      {"on the border", 100, 125},
  };
  for (const Case& c : cases) {
    fillArea(c.x, c.y, 9, 4);
    EXPECT_EQ(countOf(9), 0) << c.name;
  }
}

TEST_F(FillTest, SeedIsMappedThroughTheWorldWindow) {
  setWorldWindow(0, 0, 639 * 2, 479 * 2);
  fillArea(300, 958 - 250, 9, 4);
  EXPECT_EQ(countOf(9), insideArea);
}

}  // namespace
