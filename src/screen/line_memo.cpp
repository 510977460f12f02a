#include <algorithm>
#include <cmath>
#include <cstdint>

#include "screen/line_memo.h"
#include "screen/stretches.h"
#include "screen/surface_state.h"

namespace {

// The ends are whole numbers of pixels well within 64 bits once the line is known to reach the frame.
RememberedLine& slotFor(const AxisLine& line, int colour) {
  std::uint64_t hash = static_cast<std::uint64_t>(colour) << 1 | static_cast<std::uint64_t>(line.mStride == 1);
  for (const double end : {line.m0, line.n0, line.m1, line.n1}) {
    hash = hash * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(static_cast<long long>(end));
  }
  LineMemo& memo = surface().lines;
  return memo[((hash ^ hash >> 29) * 0xBF58476D1CE4E5B9 >> 40) % memo.size()];
}

bool sameLine(const AxisLine& a, const AxisLine& b) {
  return a.m0 == b.m0 && a.n0 == b.n0 && a.m1 == b.m1 && a.n1 == b.n1 && a.mStride == b.mStride;
}

// Ends this far out make the arithmetic below too coarse to trust.
constexpr double plainPixels = 0x1p31;

// Where along m a sloped line's n reaches a given value, to tell which stretch can cross a rectangle.
struct SlopeReach {
  bool usable;
  double m0;
  double n0;
  double mPerN;
};

SlopeReach slopeReach(const AxisLine& line) {
  if (line.n0 == line.n1) return {false, 0, 0, 0};
  for (const double end : {line.m0, line.n0, line.m1, line.n1}) {
    if (!(std::fabs(end) < plainPixels)) return {false, 0, 0, 0};
  }
  return {true, line.m0, line.n0, (line.m1 - line.m0) / (line.n1 - line.n0)};
}

// The stretch of m where the line's n can lie within `rows`, widened past what rounding and the
// conversion toward zero could move.
Range reachingRows(const SlopeReach& slope, const AxisLine& line, Range rows) {
  if (!slope.usable) return {0, line.mSize - 1LL};
  const double atLow = slope.m0 + (static_cast<double>(rows.low) - 1 - slope.n0) * slope.mPerN;
  const double atHigh = slope.m0 + (static_cast<double>(rows.high) + 1 - slope.n0) * slope.mPerN;
  return {static_cast<long long>(std::min(atLow, atHigh)) - 3, static_cast<long long>(std::max(atLow, atHigh)) + 3};
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
  return (a.right >= b.left) & (a.left <= b.right) & (a.bottom >= b.top) & (a.top <= b.bottom);
}

// The line's pixels in any rectangle drawn over in another colour since `since` are painted again.
void repaintDamaged(const AxisLine& line, long long first, long long last, int colour, std::uint64_t since) {
  const DamageLog& log = surface().damage;
  const PixelRect bounds = lineRect(line, first, last);
  const bool alongX = line.mStride == 1;
  const SlopeReach slope = slopeReach(line);
  Stretches stretches;
  for (std::uint64_t index = since; index < log.count; ++index) {
    const Damage& damage = damageAt(log, index);
    const PixelRect& rect = damage.rect;
    if (!((damage.colour != colour) & overlaps(rect, bounds))) continue;
    const Range reach = reachingRows(slope, line, alongX ? Range{rect.top, rect.bottom} : Range{rect.left, rect.right});
    const long long low = std::max({first, reach.low, static_cast<long long>(alongX ? rect.left : rect.top)});
    const long long high = std::min({last, reach.high, static_cast<long long>(alongX ? rect.right : rect.bottom)});
    if (low <= high && !stretches.add({low, high})) {
      rasterAxisSpan(line, first, last, colour);
      return;
    }
  }
  for (const Range& stretch : stretches) rasterAxisSpan(line, stretch.low, stretch.high, colour);
}

}  // namespace

void paintRememberedLine(const AxisLine& line, long long first, long long last, int colour) {
  DamageLog& log = surface().damage;
  // Short strokes, and rows, which are one fill, are painted without looking them up.
  if (last - first < shortStroke || (line.mStride == 1 && line.n0 == line.n1)) {
    rasterAxisSpan(line, first, last, colour);
    noteDamage(log, lineRect(line, first, last), colour);
    return;
  }
  RememberedLine& remembered = slotFor(line, colour);
  if (remembered.colour == colour && sameLine(remembered.line, line) && damageReachesBack(log, remembered.stamp)) {
    repaintDamaged(line, first, last, colour, remembered.stamp);
  } else {
    rasterAxisSpan(line, first, last, colour);
    remembered = {line, colour, 0};
  }
  noteDamage(log, lineRect(line, first, last), colour);
  remembered.stamp = log.count;
}
