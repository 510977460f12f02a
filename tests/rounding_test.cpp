// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "screen/rounding.h"

namespace {

// NaN stays NaN; its payload is of no interest.
bool sameRounding(double value) {
  const double rounded = roundHalfAway(value);
  if (std::isnan(value)) return std::isnan(rounded);
  return std::bit_cast<std::uint64_t>(rounded) == std::bit_cast<std::uint64_t>(std::round(value));
}

// The same double as std::round gives, bit for bit: halves away from zero, the sign of a zero, the
// neighbours of a half, the edge of 2^52, infinities and NaN.
TEST(RoundingTest, MatchesStdRoundBitForBit) {
  const double edges[] = {0.0,
                          -0.0,
                          0.3,
                          -0.3,
                          0.5,
                          -0.5,
                          2.5,
                          -2.5,
                          std::nextafter(0.5, 0.0),
                          std::nextafter(-0.5, 0.0),
                          std::nextafter(1.5, 2.0),
                          0x1p52 - 0.5,
                          -(0x1p52 - 0.5),
                          0x1p52,
                          0x1p52 + 1,
                          0x1p63,
                          -0x1p64,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double value : edges) {
    EXPECT_TRUE(sameRounding(value)) << value;
  }
  std::mt19937_64 random(3);
  for (int i = 0; i < 100000; ++i) {
    const double value = std::bit_cast<double>(random());
    ASSERT_TRUE(sameRounding(value)) << value;
    const double nearHalf = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60));
    ASSERT_TRUE(sameRounding(nearHalf + 0.5)) << nearHalf;
  }
}

}  // namespace
