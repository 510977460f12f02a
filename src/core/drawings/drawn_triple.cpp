// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/drawn_triple.h"

#include <cmath>
#include <cstdint>

namespace {

// A picture's largest number takes at most this many bits; the window and the raster multiply it by
// some hundreds and add a few such numbers, which keeps them far below the 1024 bits of the range.
constexpr int largestBits = 960;

}  // namespace

int drawingShift(const Whole& largest) {
  if (largest <= 0) return 0;
  const int bits = static_cast<int>(msb(largest)) + 1;
  return bits > largestBits ? bits - largestBits : 0;
}

// The top 64 bits, with any bit below them folded into the lowest, round to 53 bits as the whole
// number would: one rounding, the same on every host.
double drawnNumber(const Whole& value, int shift) {
  if (value == 0) return 0;
  const int below = static_cast<int>(msb(value)) - 63;
  if (below <= 0) return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(value)), -shift);
  auto top = static_cast<std::uint64_t>(value >> below);
  if (static_cast<int>(lsb(value)) < below) top |= 1;
  return std::ldexp(static_cast<double>(top), below - shift);
}

DrawnTriple drawnTriple(const Triple& triple, int shift) {
  return {drawnNumber(triple.a, shift), drawnNumber(triple.b, shift), drawnNumber(triple.c, shift)};
}
