// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "screen/screen.h"

namespace {

// How far the pixel at (dx, dy) from the centre lies from the circle along its column or along its row,
// whichever is nearer; a point of the ring is the pixel nearest the circle along one of them.
long double offCircle(long double dx, long double dy, long double radius) {
  long double nearest = 1;
  for (const auto& [along, across] : {std::pair{dx, dy}, std::pair{dy, dx}}) {
    const long double chord = radius * radius - along * along;
    if (chord >= 0) nearest = std::min(nearest, std::fabs(std::fabs(across) - std::sqrt(chord)));
  }
  return nearest;
}

// Circles far larger than the frame, their centre down and to the left so that the arc crosses the frame
// at about 45 degrees: its half chords change at almost every step. Each point is the pixel nearest the
// circle along its row or column, and every row of the frame gets one; also where r^2 outgrows 64 bits.
TEST(LargeCircleTest, ArcsAcrossTheFrameHoldTheNearestPixelsAndCoverEveryRow) {
  struct Case {
    const char* name;
    double radius;
  };
  // clang-format off
  const Case cases[] = {
      {"a hundred thousand", 1e5},     {"just below 2^25", 0x1p25 - 1}, {"2^25", 0x1p25},
      {"just past 2^25", 0x1p25 + 3},  {"near 2^26", 0x1p26 - 5},       {"just past 2^32", 0x1p32 + 7},
      {"a million million", 1e12},
  };
  // clang-format on
  for (const Case& c : cases) {
    Screen screen;
    const double offset = std::round(c.radius / std::sqrt(2.0));
    const double centreX = 320 - offset;
    const double centreY = 240 + offset;
    drawCircle(screen, centreX, centreY, c.radius, 5);
    for (int y = 0; y < frameHeight; ++y) {
      int inRow = 0;
      for (int x = 0; x < frameWidth; ++x) {
        if (screen.frame.pixels[static_cast<std::size_t>(y * frameWidth + x)] == 0) continue;
        ++inRow;
        ASSERT_LT(offCircle(x - centreX, y - centreY, c.radius), 0.5L) << c.name << " at " << x << "," << y;
      }
      ASSERT_GE(inRow, 1) << c.name << ": no point in row " << y;
    }
  }
}

}  // namespace
