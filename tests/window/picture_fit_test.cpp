// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "hosts/common/picture_fit.h"

namespace {

// The fit lists left, top, width and height, then a factor and a flag. In these cases the factor
// is width / 640 rounded up (1024 / 640 = 1.6 gives 2), and the flag is false just where the size
// is exactly that multiple of the frame.
struct FitCase {
  const char* name;
  int width;
  int height;
  PictureFit fit;
};

TEST(PictureFit, FilledTakesTheLargestFourByThreeAreaUnlessAWholeFactorNearlyFillsIt) {
  // The percentages compare heights: 480 of 768 rows is 63 %, 960 of 1080 is 89 %. From 90 % on
  // the whole factor wins: 1440 of 1600 rows passes, 1440 of 1601 does not. Odd sizes round down,
  // as 800 * 4 / 3 gives 1066.
  const FitCase cases[] = {
      {"1366 x 768: factor 1 would cover 63 %", 1366, 768, {171, 0, 1024, 768, 2, true}},
      {"1920 x 1080: factor 2 would cover 89 %", 1920, 1080, {240, 0, 1440, 1080, 3, true}},
      {"1280 x 1024: factor 2 covers the whole 4:3 area", 1280, 1024, {0, 32, 1280, 960, 2, false}},
      {"exactly the frame", 640, 480, {0, 0, 640, 480, 1, false}},
      {"2560 x 1440: factor 3", 2560, 1440, {320, 0, 1920, 1440, 3, false}},
      {"factor 3 covers exactly 90 %", 2400, 1600, {240, 80, 1920, 1440, 3, false}},
      {"one row more, and it covers less", 2400, 1601, {133, 0, 2134, 1601, 4, true}},
      {"3840 x 2160: factor 4 would cover 89 %", 3840, 2160, {480, 0, 2880, 2160, 5, true}},
      {"an area not a whole number wide", 1280, 800, {107, 0, 1066, 800, 2, true}},
      {"very wide", 3840, 600, {1520, 0, 800, 600, 2, true}},
      {"a screen turned upright", 1080, 1920, {0, 555, 1080, 810, 2, true}},
      {"very tall and narrower than the frame: scaled down", 600, 2000, {0, 775, 600, 450, 1, true}},
      {"smaller than the frame: scaled down", 320, 240, {0, 0, 320, 240, 1, true}},
  };
  for (const auto& fitCase : cases) EXPECT_EQ(filledFit(fitCase.width, fitCase.height), fitCase.fit) << fitCase.name;
}

TEST(PictureFit, WholeFactorKeepsPixelsSharpAndLeavesTheRestBlack) {
  // The factor is the smaller of width / 640 and height / 480, rounded down but at least 1: 1920 x
  // 1080 gives 3 and 2, so 2, with margins (1920 - 1280) / 2 = 320 and 60. In an area smaller than
  // the frame the margins turn negative, which cuts all four sides evenly.
  const FitCase cases[] = {
      {"1920 x 1080", 1920, 1080, {320, 60, 1280, 960, 2, false}},
      {"a little larger than twice the frame", 1500, 1000, {110, 20, 1280, 960, 2, false}},
      {"too narrow for twice the frame", 1000, 1000, {180, 260, 640, 480, 1, false}},
      {"exactly the frame", 640, 480, {0, 0, 640, 480, 1, false}},
      {"smaller than the frame: factor 1, cut", 320, 240, {-160, -120, 640, 480, 1, false}},
  };
  for (const auto& fitCase : cases) {
    EXPECT_EQ(wholeFactorFit(fitCase.width, fitCase.height), fitCase.fit) << fitCase.name;
  }
}

}  // namespace
