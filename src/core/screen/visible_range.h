// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

// Pixel positions along one axis of the frame, first to last, both included.
struct PixelRange {
  int first;
  int last;
  bool empty() const { return first > last; }
};

// The whole numbers from lo to hi that lie within 0 to size - 1: a range guaranteed to be safe to iterate
// over without any boundary checks. Every primitive clips through it and stops when it is empty.
// Ends of any size, infinite ones too, are cut to the frame; a NaN end leaves nothing, since std::max and
// std::min keep a NaN first argument. Whole numbers from integer arithmetic are exact up to 2^53, and
// beyond that any rounding keeps them outside the frame.
inline PixelRange visibleRange(double lo, double hi, int size) {
  const double first = std::max(std::ceil(lo), 0.0);
  const double last = std::min(std::floor(hi), size - 1.0);
  if (!(first <= last)) return {0, -1};
  return {static_cast<int>(first), static_cast<int>(last)};
}
