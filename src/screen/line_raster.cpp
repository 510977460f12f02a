#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "screen/raster.h"
#include "screen/rounding.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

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
constexpr double exactPixels = 2305843009213693952.0;
constexpr double farPixels = 16777216;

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

bool missesFrame(const AxisLine& line) {
  return line.m1 < 0 || line.m0 >= line.mSize || (line.n0 < 0 && line.n1 < 0) ||
         (line.n0 >= line.nSize && line.n1 >= line.nSize);
}

// Only called when the line reaches the frame along m, so the m extent is not zero. Its slope is at most 1:
// once the m ends are within exactPixels, the n ends of a line that can still be seen fit in 64 bits.
void pullInFarEnds(AxisLine& line) {
  if (!(line.m0 < -exactPixels || line.m1 > exactPixels)) return;
  const AxisLine original = line;
  const double slope = (original.n1 * 0.5 - original.n0 * 0.5) / (original.m1 * 0.5 - original.m0 * 0.5);
  if (original.m0 < -exactPixels) {
    line.m0 = -farPixels;
    line.n0 = roundHalfAway(original.n0 + (-farPixels - original.m0) * slope);
  }
  if (original.m1 > exactPixels) {
    line.m1 = farPixels;
    line.n1 = roundHalfAway(original.n1 - (original.m1 - farPixels) * slope);
  }
}

// A line along an axis: n stays n0, so the pixels are one run, a plain fill when it lies along a row.
void rasterStraightLine(const AxisLine& line, long long first, long long last, int colour) {
  const auto n = static_cast<long long>(line.n0);
  if (n < 0 || n >= line.nSize) return;
  std::uint8_t* pixel = surface().frame.pixels.data() + first * line.mStride + n * line.nStride;
  if (line.mStride == 1) {
    std::fill_n(pixel, last - first + 1, static_cast<std::uint8_t>(colour));
    return;
  }
  const long long stride = line.mStride;
  for (long long m = first; m <= last; ++m, pixel += stride) *pixel = static_cast<std::uint8_t>(colour);
}

struct Division {
  long long quotient;
  std::uint64_t remainder;
};

// Both operands are at least zero. Wide division is a library call and narrower ones are quicker, so
// operands take the narrowest division they fit.
Division divide(Wide dividend, Wide divisor) {
  if (dividend <= UINT32_MAX && divisor <= UINT32_MAX) {
    const auto a = static_cast<std::uint32_t>(dividend);
    const auto b = static_cast<std::uint32_t>(divisor);
    return {static_cast<long long>(a / b), a % b};
  }
  constexpr Wide narrow = Wide{1} << 63;
  if (dividend < narrow && divisor < narrow) {
    const auto a = static_cast<std::uint64_t>(dividend);
    const auto b = static_cast<std::uint64_t>(divisor);
    return {static_cast<long long>(a / b), a % b};
  }
  return {static_cast<long long>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
}

// The minor coordinate at step s from m0 is n0 + s * dn / dm, rounded with halves away from zero, so a
// line and its mirror image set mirrored pixels. Its magnitude is (2 s |dn| + dm) div 2 dm: one wide
// division at the first visible step, then each step adds 2 |dn| to the dividend and carries the remainder.
// The remainders stay below 4 dm <= 2^64, so they fit unsigned 64 bits.
void rasterSlopedLine(const AxisLine& line, long long first, long long last, int colour) {
  const auto m0 = static_cast<long long>(line.m0);
  const auto n0 = static_cast<long long>(line.n0);
  const long long dm = static_cast<long long>(line.m1) - m0;
  const long long dn = static_cast<long long>(line.n1) - n0;
  const long long direction = dn < 0 ? -1 : 1;
  const Wide twiceDn = 2 * (dn < 0 ? -static_cast<Wide>(dn) : static_cast<Wide>(dn));
  const Wide twiceDm = 2 * static_cast<Wide>(dm);
  const Division start = divide(static_cast<Wide>(first - m0) * twiceDn + dm, twiceDm);
  const Division slope = divide(twiceDn, twiceDm);
  long long n = n0 + direction * start.quotient;
  std::uint64_t remainder = start.remainder;
  const long long nStep = direction * slope.quotient;
  const std::uint64_t remainderStep = slope.remainder;
  const auto carryAt = static_cast<std::uint64_t>(twiceDm);
  // n moves one way only, so the visible pixels form one stretch: the steps before it are only stepped
  // through, and the line ends where n leaves the frame. Inside, the frame index steps along with n.
  long long m = first;
  const auto step = [&] {
    n += nStep;
    remainder += remainderStep;
    if (remainder < carryAt) return false;
    remainder -= carryAt;
    n += direction;
    return true;
  };
  // A copy: a store through a byte pointer could change anything read through `line`.
  const long long nSize = line.nSize;
  for (; m <= last && (n < 0 || n >= nSize); ++m) step();
  if (m > last) return;
  std::uint8_t* pixels = surface().frame.pixels.data();
  long long index = m * line.mStride + n * line.nStride;
  const long long indexStep = line.mStride + nStep * line.nStride;
  const long long carryStep = direction * line.nStride;
  for (; m <= last && isBelow(n, nSize); ++m) {
    pixels[index] = static_cast<std::uint8_t>(colour);
    index += step() ? indexStep + carryStep : indexStep;
  }
}

// The minor coordinate is what a DDA from m0 would give, whichever stretch of the line is painted.
void rasterAxisSpan(const AxisLine& line, long long first, long long last, int colour) {
  if (line.n0 == line.n1) {
    rasterStraightLine(line, first, last, colour);
  } else {
    rasterSlopedLine(line, first, last, colour);
  }
}

// The line through the rounded ends along its major axis, and the stretch of it within the frame.
struct VisibleLine {
  AxisLine line;
  long long first;
  long long last;
};

bool findVisible(PixelPoint from, PixelPoint to, VisibleLine& visible) {
  from = {roundHalfAway(from.x), roundHalfAway(from.y)};
  to = {roundHalfAway(to.x), roundHalfAway(to.y)};
  if (!isFinite(from) || !isFinite(to)) return false;
  AxisLine& line = visible.line;
  line = alongMajorAxis(from, to);
  if (missesFrame(line)) return false;
  pullInFarEnds(line);
  if (missesFrame(line)) return false;
  visible.first = std::max(static_cast<long long>(line.m0), 0LL);
  visible.last = std::min(static_cast<long long>(line.m1), line.mSize - 1LL);
  return true;
}

}  // namespace

void rasterLine(PixelPoint from, PixelPoint to, int colour) {
  VisibleLine visible;
  if (!findVisible(from, to, visible)) return;
  rasterAxisSpan(visible.line, visible.first, visible.last, colour);
}
