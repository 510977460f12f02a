// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// The nearest whole half chord, found the plain way at every step.
long long halfChord(long long radius, long long distance) {
  const long long area = radius * radius - distance * distance;
  auto k = static_cast<long long>(std::llround(std::sqrt(static_cast<long double>(area))));
  while (area > k * (k + 1)) ++k;
  while (k > 0 && area <= k * (k - 1)) --k;
  return k;
}

// Every step of both bands within the frame, with no step left out for lying outside.
Pixels referenceCircle(long long centreX, long long centreY, long long radius, std::uint8_t colour) {
  Pixels pixels{};
  const auto reach = static_cast<long long>(std::llround(radius / std::sqrt(2.0)));
  const auto plot = [&](long long x, long long y) {
    if (x >= 0 && x < frameWidth && y >= 0 && y < frameHeight)
      pixels[static_cast<std::size_t>(y * frameWidth + x)] = colour;
  };
  for (long long d = -reach; d <= reach; ++d) {
    const long long k = halfChord(radius, d);
    plot(centreX + d, centreY - k);
    plot(centreX + d, centreY + k);
    plot(centreX - k, centreY + d);
    plot(centreX + k, centreY + d);
  }
  return pixels;
}

bool drawsAsReference(long long centreX, long long centreY, long long radius) {
  Screen screen;
  drawCircle(screen, static_cast<double>(centreX), static_cast<double>(centreY), static_cast<double>(radius), 9);
  return screen.frame.pixels == referenceCircle(centreX, centreY, radius, 9);
}

// Circles that the frame cuts, from every side and corner, so that whole stretches of a band have both
// of their points outside: the band skips those and must find its way back to the same points after.
TEST(CircleClippingTest, CutCirclesKeepEveryPointInsideTheFrame) {
  const long long centres[][2] = {{199, 443}, {-100, 240}, {740, 240}, {320, -90}, {320, 560},
                                  {-30, -40}, {660, 500},  {422, 170}, {320, 240}, {5, 474}};
  for (const auto& centre : centres) {
    for (const long long radius : {3LL, 40LL, 119LL, 273LL, 498LL, 700LL, 1500LL}) {
      EXPECT_TRUE(drawsAsReference(centre[0], centre[1], radius))
          << "centre " << centre[0] << "," << centre[1] << " radius " << radius;
    }
  }
}

// Centres just inside, on and just past each edge of the frame, with every radius up to a few times their
// distance from it: for some of them a half chord's tie, where r^2 - d^2 is exactly k(k - 1) or k(k + 1),
// falls on the edge, and a step too many there sets a pixel past it, a step too few leaves one out.
TEST(CircleClippingTest, TiesOnTheFrameEdgesStayInside) {
  for (long long past = -16; past <= 16; ++past) {
    const long long centres[][2] = {
        {-past, 240}, {frameWidth - 1 + past, 201}, {333, -past}, {300, frameHeight - 1 + past}};
    for (const auto& centre : centres) {
      for (long long radius = 1; radius <= 3 * std::abs(past) + 30; ++radius) {
        ASSERT_TRUE(drawsAsReference(centre[0], centre[1], radius))
            << "centre " << centre[0] << "," << centre[1] << " radius " << radius;
      }
    }
  }
}

}  // namespace
