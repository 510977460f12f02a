// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "screen/rounding.h"
#include "screen/visible_range.h"

namespace {

// A line seen along its longer axis m, with n the other axis, and m0 <= m1.
struct AxisLine {
  double m0;
  double n0;
  double m1;
  double n1;
  int mSize;
  int nSize;
  int mStride;
  int nStride;
};

// Up to exactPixels from the frame, the raster works on the rounded end points as they are: its products
// fit in 128 bits. An end beyond is pulled in to farPixels along the major axis in doubles; a double that
// large is coarser than hundreds of pixels anyway.
constexpr double exactPixels = 0x1p61;
constexpr double farPixels = 0x1p24;

__extension__ typedef __int128 Wide;

AxisLine alongMajorAxis(PixelPoint from, PixelPoint to) {
  // Halves keep the differences of the largest doubles finite.
  const bool xMajor = std::fabs(to.x * 0.5 - from.x * 0.5) >= std::fabs(to.y * 0.5 - from.y * 0.5);
  AxisLine line = xMajor ? AxisLine{from.x, from.y, to.x, to.y, frameWidth, frameHeight, 1, frameWidth}
                         : AxisLine{from.y, from.x, to.y, to.x, frameHeight, frameWidth, frameWidth, 1};
  if (line.m1 < line.m0) {
    std::swap(line.m0, line.m1);
    std::swap(line.n0, line.n1);
  }
  return line;
}

// Only called when the line reaches the frame along m, so the m extent is not zero. Each far end is placed
// from the other end, which is near or already pulled in: from a near end it lands where the line runs,
// and either way the slope stays at most 1, so the n ends of a line that can still be seen fit in 64 bits.
void pullInFarEnds(AxisLine& line) {
  if (!(line.m0 < -exactPixels || line.m1 > exactPixels)) return;
  const double slope = (line.n1 * 0.5 - line.n0 * 0.5) / (line.m1 * 0.5 - line.m0 * 0.5);
  if (line.m0 < -exactPixels) {
    line.n0 = roundHalfAway(line.n1 - (line.m1 + farPixels) * slope);
    line.m0 = -farPixels;
  }
  if (line.m1 > exactPixels) {
    line.n1 = roundHalfAway(line.n0 + (farPixels - line.m0) * slope);
    line.m1 = farPixels;
  }
}

// The line in whole pixels. At step s from m0 its n is n0 + direction * q(s), with the share
// q(s) = (2 s a + dm) div 2 dm for a = |n1 - n0|: s a / dm rounded with halves away from zero, so that a
// line and its mirror image set mirrored pixels. q never falls as s grows.
struct PixelLine {
  long long m0;
  long long n0;
  long long dm;
  long long a;
  long long direction;
};

PixelLine inWholePixels(const AxisLine& line) {
  const auto m0 = static_cast<long long>(line.m0);
  const auto n0 = static_cast<long long>(line.n0);
  const long long dn = static_cast<long long>(line.n1) - n0;
  return {m0, n0, static_cast<long long>(line.m1) - m0, dn < 0 ? -dn : dn, dn < 0 ? -1 : 1};
}

// The frame's part of the line along m: the steps whose n lies within `across`, the frame's part of the
// line along n. q(s) >= q exactly when s >= (2q - 1) dm / 2a, and q(s) <= q exactly when 2 s a < (2q + 1) dm.
PixelRange visibleSteps(const PixelLine& line, PixelRange across, int mSize) {
  if (line.a == 0) return visibleRange(static_cast<double>(line.m0), static_cast<double>(line.m0 + line.dm), mSize);
  const long long qLow = line.direction > 0 ? across.first - line.n0 : line.n0 - across.last;
  const long long qHigh = line.direction > 0 ? across.last - line.n0 : line.n0 - across.first;
  const Wide twiceA = 2 * static_cast<Wide>(line.a);
  const Wide first = qLow == 0 ? 0 : ((2 * static_cast<Wide>(qLow) - 1) * line.dm + twiceA - 1) / twiceA;
  const Wide last = std::min<Wide>(line.dm, ((2 * static_cast<Wide>(qHigh) + 1) * line.dm - 1) / twiceA);
  return visibleRange(static_cast<double>(line.m0 + first), static_cast<double>(line.m0 + last), mSize);
}

// One wide division at the first visible step; then each step adds 2a to the dividend, and n moves one
// pixel more when the remainder carries past 2 dm. The remainders stay below 4 dm <= 2^64, so they fit
// unsigned 64 bits. A line along a row is one fill.
void paintSteps(Frame& frame, const PixelLine& line, const AxisLine& axes, PixelRange steps, std::uint8_t colour) {
  std::uint8_t* pixels = frame.pixels.data();
  if (line.a == 0 && axes.mStride == 1) {
    std::fill_n(pixels + line.n0 * axes.nStride + steps.first, steps.last - steps.first + 1, colour);
    return;
  }
  // Not a row, so dm > 0: a line of one pixel lies along a row.
  const Wide twiceA = 2 * static_cast<Wide>(line.a);
  const Wide twiceDm = 2 * static_cast<Wide>(line.dm);
  const Wide start = (steps.first - line.m0) * twiceA + line.dm;
  const long long n = line.n0 + line.direction * static_cast<long long>(start / twiceDm);
  long long index = steps.first * axes.mStride + n * axes.nStride;
  const long long indexStep = axes.mStride + line.direction * static_cast<long long>(twiceA / twiceDm) * axes.nStride;
  const long long carryStep = line.direction * axes.nStride;
  auto remainder = static_cast<std::uint64_t>(start % twiceDm);
  const auto remainderStep = static_cast<std::uint64_t>(twiceA % twiceDm);
  const auto carryAt = static_cast<std::uint64_t>(twiceDm);
  for (int m = steps.first; m <= steps.last; ++m) {
    pixels[index] = colour;
    index += indexStep;
    remainder += remainderStep;
    if (remainder >= carryAt) {
      remainder -= carryAt;
      index += carryStep;
    }
  }
}

}  // namespace

void rasterLine(Frame& frame, PixelPoint from, PixelPoint to, int colour) {
  from = {roundHalfAway(from.x), roundHalfAway(from.y)};
  to = {roundHalfAway(to.x), roundHalfAway(to.y)};
  if (!isFinite(from) || !isFinite(to)) return;
  AxisLine line = alongMajorAxis(from, to);
  if (visibleRange(line.m0, line.m1, line.mSize).empty()) return;
  pullInFarEnds(line);
  const PixelRange across = visibleRange(std::min(line.n0, line.n1), std::max(line.n0, line.n1), line.nSize);
  if (across.empty()) return;
  const PixelLine pixels = inWholePixels(line);
  const PixelRange steps = visibleSteps(pixels, across, line.mSize);
  if (steps.empty()) return;
  paintSteps(frame, pixels, line, steps, static_cast<std::uint8_t>(colour));
}
