// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "screen/screen.h"
#include "test_helpers.h"

namespace {

struct Point {
  long long x;
  long long y;
};

// Every step of the whole line, plotted where it lies in the frame: from the end with the lower major
// coordinate, the minor one moves by the share s |dn| / dm rounded with halves away from zero.
Pixels referenceLine(Point from, Point to, std::uint8_t colour) {
  Pixels pixels{};
  const bool xMajor = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  const auto major = [&](Point p) { return xMajor ? p.x : p.y; };
  const auto minor = [&](Point p) { return xMajor ? p.y : p.x; };
  if (major(to) < major(from)) std::swap(from, to);
  const long long dm = major(to) - major(from);
  const long long dn = minor(to) - minor(from);
  for (long long s = 0; s <= dm; ++s) {
    const double share =
        dm == 0 ? 0 : std::round(static_cast<double>(s) * static_cast<double>(std::abs(dn)) / static_cast<double>(dm));
    const long long m = major(from) + s;
    const long long n = minor(from) + (dn < 0 ? -1 : 1) * static_cast<long long>(share);
    const long long x = xMajor ? m : n;
    const long long y = xMajor ? n : m;
    if (x >= 0 && x < frameWidth && y >= 0 && y < frameHeight)
      pixels[static_cast<std::size_t>(y * frameWidth + x)] = colour;
  }
  return pixels;
}

// Lines from points on and around each corner, so that they enter or leave the frame through every edge
// at every slope: where the edge meets a step whose share is a tie, a step too many sets a pixel past the
// edge and a step too few leaves one out.
TEST(LineClippingTest, ClippedLinesSetThePixelsOfEveryStepInside) {
  const long long nearX[] = {-2, -1, 0, 1, 638, 639, 640, 641};
  const long long nearY[] = {-2, -1, 0, 1, 478, 479, 480, 481};
  const Point ends[] = {{-3, 5},    {4, -3},   {9, 2},    {320, 240}, {600, 13},  {642, 300}, {631, 482},
                        {100, 470}, {-2, 400}, {213, -7}, {50, 17},   {639, 239}, {17, 100},  {400, 477}};
  for (const long long x : nearX) {
    for (const long long y : nearY) {
      for (const Point& end : ends) {
        Screen screen;
        drawLine(screen, static_cast<double>(x), static_cast<double>(y), static_cast<double>(end.x),
                 static_cast<double>(end.y), 6);
        ASSERT_TRUE(screen.frame.pixels == referenceLine({x, y}, end, 6))
            << x << "," << y << " - " << end.x << "," << end.y;
      }
    }
  }
}

}  // namespace
