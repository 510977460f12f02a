// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "drawings/drawn_triple.h"

namespace {

// strtod rounds the decimal digits correctly: a reference that shares nothing with the bit arithmetic.
double correctlyRounded(const Whole& value) { return std::strtod(value.str().c_str(), nullptr); }

TEST(DrawnNumber, RoundsAsTheWholeNumberWouldOnce) {
  std::mt19937_64 random(5);
  Whole value = 1;
  for (int i = 0; i < 4000; ++i) {
    value = (value << (1 + random() % 3)) + (random() >> (random() % 64));
    if (value.str().size() > 300) value = Whole(random());
    EXPECT_EQ(drawnNumber(value, 0), correctlyRounded(value)) << value;
    // 53 bits of an even mantissa, then exactly half a unit, then one more bit far below: the top 64
    // bits alone would round down to the even mantissa.
    Whole nearHalf = (random() >> 11) | std::uint64_t{1} << 52;
    nearHalf -= nearHalf % 2;
    const unsigned below = 12 + static_cast<unsigned>(random() % 500);
    nearHalf <<= below;
    nearHalf |= Whole(1) << (below - 1);
    EXPECT_EQ(drawnNumber(nearHalf, 0), correctlyRounded(nearHalf)) << nearHalf;
    ++nearHalf;
    EXPECT_EQ(drawnNumber(nearHalf, 0), correctlyRounded(nearHalf)) << nearHalf;
  }
}

// Dividing by a power of two changes no bit of a number that stays in range, and keeps the largest
// number of a drawing far from the end of the range however large it is.
TEST(DrawnNumber, ThePowerOfTwoKeepsNumbersInRange) {
  const Whole value("7199369738058939123456789");
  for (const int shift : {1, 100, 1000}) {
    EXPECT_EQ(drawnNumber(value << shift, shift), drawnNumber(value, 0)) << shift;
  }
  for (const unsigned bits : {100u, 960u, 961u, 1030u, 5000u}) {
    Whole largest = 1;
    largest <<= bits;
    --largest;
    const double drawn = drawnNumber(largest, drawingShift(largest));
    EXPECT_TRUE(std::isfinite(drawn)) << bits;
    EXPECT_LE(drawn, std::ldexp(1.0, 960)) << bits;
    EXPECT_EQ(drawingShift(largest) == 0, bits <= 960) << bits;
  }
}

}  // namespace
