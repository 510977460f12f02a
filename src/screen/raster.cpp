#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "screen/raster.h"
#include "screen/rounding.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

// Up to exactPixels from the frame, the raster works on the rounded end points as they are: its products
// fit in 128 bits. An end beyond is pulled in to farPixels along the major axis in doubles; a double that
// large is coarser than hundreds of pixels anyway.
constexpr double exactPixels = 2305843009213693952.0;
constexpr double farPixels = 16777216;

__extension__ typedef __int128 Wide;

bool insideFrame(double x, double y) { return x >= 0 && x < frameWidth && y >= 0 && y < frameHeight; }

void plot(double x, double y, int colour) {
  if (!insideFrame(x, y)) return;
  surface().frame.pixels[static_cast<std::size_t>(y) * frameWidth + static_cast<std::size_t>(x)] =
      static_cast<std::uint8_t>(colour);
}

void moveCursor(PixelPoint point) {
  surface().cursorX = point.x;
  surface().cursorY = point.y;
}

bool isFinite(PixelPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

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
  for (long long m = first; m <= last; ++m, pixel += line.mStride) *pixel = static_cast<std::uint8_t>(colour);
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
  const Wide dividend = static_cast<Wide>(first - m0) * twiceDn + dm;
  long long n = n0 + direction * static_cast<long long>(dividend / twiceDm);
  auto remainder = static_cast<std::uint64_t>(dividend % twiceDm);
  const long long nStep = direction * static_cast<long long>(twiceDn / twiceDm);
  const auto remainderStep = static_cast<std::uint64_t>(twiceDn % twiceDm);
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
  for (; m <= last && (n < 0 || n >= line.nSize); ++m) step();
  if (m > last) return;
  std::uint8_t* pixels = surface().frame.pixels.data();
  long long index = m * line.mStride + n * line.nStride;
  const long long indexStep = line.mStride + nStep * line.nStride;
  const long long carryStep = direction * line.nStride;
  for (; m <= last && n >= 0 && n < line.nSize; ++m) {
    pixels[index] = static_cast<std::uint8_t>(colour);
    index += step() ? indexStep + carryStep : indexStep;
  }
}

// Visits only the visible part of the major axis; the minor coordinate is what a DDA from m0 would give.
void rasterAxisLine(const AxisLine& line, int colour) {
  const long long first = std::max(static_cast<long long>(line.m0), 0LL);
  const long long last = std::min(static_cast<long long>(line.m1), line.mSize - 1LL);
  if (line.n0 == line.n1) {
    rasterStraightLine(line, first, last, colour);
  } else {
    rasterSlopedLine(line, first, last, colour);
  }
}

void lineAndMove(PixelPoint from, PixelPoint to, double colour) {
  rasterLine(from, to, lowColourBits(colour));
  moveCursor(to);
}

struct Span {
  int first;
  int last;
};

Span visibleSpan(double low, double high, int size) {
  const double first = std::max(low, 0.0);
  const double last = std::min(high, size - 1.0);
  if (!(first <= last)) return {0, -1};
  return {static_cast<int>(first), static_cast<int>(last)};
}

// One band of a circle as the frame sees it: m the axis it steps along, n the axis of its chords.
struct CircleBand {
  double centreM;
  double centreN;
  int nSize;
  int mStride;
  int nStride;
  std::uint8_t* pixels;
  std::uint8_t colour;
};

// Below this radius r^2 - d^2 is a whole number that a double holds exactly, and the rounded square root
// is the whole number nearest the true root: no root of a whole number lies within the rounding error of
// a half. So the half chords can step as whole numbers instead of taking a root at every step.
constexpr double steppedRadius = 0x1p25;

// The whole number k nearest the square root of `area`, found from `k` nearby: k(k - 1) < area <= k(k + 1).
long long nearestRoot(long long area, long long k) {
  while (area > k * (k + 1)) ++k;
  while (k > 0 && area <= k * (k - 1)) --k;
  return k;
}

void rasterSteppedBand(const CircleBand& band, Span span, double radius) {
  // With a radius below 2^25, a centre 2^26 away along n leaves every point of the band outside.
  if (!(std::fabs(band.centreN) < 0x1p26)) return;
  const auto centreN = static_cast<long long>(band.centreN);
  const auto r = static_cast<long long>(radius);
  auto distance = static_cast<long long>(span.first - band.centreM);
  long long halfChord = std::llround(std::sqrt(static_cast<double>(r * r - distance * distance)));
  for (int m = span.first; m <= span.last; ++m, ++distance) {
    halfChord = nearestRoot(r * r - distance * distance, halfChord);
    for (const long long n : {centreN - halfChord, centreN + halfChord}) {
      if (n >= 0 && n < band.nSize) band.pixels[m * band.mStride + n * band.nStride] = band.colour;
    }
  }
}

// Larger radii take the rounded root at every step, in doubles like the centre.
void rasterRootBand(const CircleBand& band, Span span, double radius) {
  for (int m = span.first; m <= span.last; ++m) {
    const double distance = m - band.centreM;
    const double halfChord = roundHalfAway(std::sqrt((radius - distance) * (radius + distance)));
    for (const double n : {band.centreN - halfChord, band.centreN + halfChord}) {
      if (n >= 0 && n < band.nSize) band.pixels[m * band.mStride + static_cast<int>(n) * band.nStride] = band.colour;
    }
  }
}

// Two opposite octant pairs of a circle: along the axis m, every visible step within `reach` of the
// centre gets the two points a rounded half chord away along n.
void rasterCircleBand(PixelPoint centre, double radius, double reach, bool alongX, int colour) {
  const CircleBand band{alongX ? centre.x : centre.y,    alongX ? centre.y : centre.x, alongX ? frameHeight : frameWidth,
                        alongX ? 1 : frameWidth,         alongX ? frameWidth : 1,      surface().frame.pixels.data(),
                        static_cast<std::uint8_t>(colour)};
  const Span span = visibleSpan(band.centreM - reach, band.centreM + reach, alongX ? frameWidth : frameHeight);
  if (span.first > span.last) return;
  if (radius < steppedRadius) {
    rasterSteppedBand(band, span, radius);
  } else {
    rasterRootBand(band, span, radius);
  }
}

}  // namespace

void rasterLine(PixelPoint from, PixelPoint to, int colour) {
  from = {roundHalfAway(from.x), roundHalfAway(from.y)};
  to = {roundHalfAway(to.x), roundHalfAway(to.y)};
  if (!isFinite(from) || !isFinite(to)) return;
  AxisLine line = alongMajorAxis(from, to);
  if (missesFrame(line)) return;
  pullInFarEnds(line);
  if (missesFrame(line)) return;
  rasterAxisLine(line, colour);
}

void setPixel(double x, double y, double colour) {
  const PixelPoint point = worldToPixel(x, y);
  moveCursor(point);
  plot(point.x, point.y, lowColourBits(colour));
}

double pixelColour(double x, double y) {
  const PixelPoint point = worldToPixel(x, y);
  moveCursor(point);
  if (!insideFrame(point.x, point.y)) return -1;
  return surface().frame.pixels[static_cast<std::size_t>(point.y) * frameWidth + static_cast<std::size_t>(point.x)];
}

double graphicsCursorX() { return surface().cursorX; }

void drawLine(double x1, double y1, double x2, double y2, double colour) {
  lineAndMove(worldToPixel(x1, y1), worldToPixel(x2, y2), colour);
}

void drawLineFromCursor(double x2, double y2, double colour) {
  lineAndMove({surface().cursorX, surface().cursorY}, worldToPixel(x2, y2), colour);
}

void drawBox(double x1, double y1, double x2, double y2, double colour) {
  const PixelPoint first = worldToPixel(x1, y1);
  const PixelPoint second = worldToPixel(x2, y2);
  moveCursor(second);
  if (!isFinite(first) || !isFinite(second)) return;
  const int boxColour = lowColourBits(colour);
  rasterLine(first, {second.x, first.y}, boxColour);
  rasterLine({second.x, first.y}, second, boxColour);
  rasterLine(second, {first.x, second.y}, boxColour);
  rasterLine({first.x, second.y}, first, boxColour);
}

// Exact for radii up to 2^26 pixels: the half chords come from integer squares that doubles hold exactly.
void drawCircle(double x, double y, double radius, double colour) {
  const PixelPoint centre = worldToPixel(x, y);
  moveCursor(centre);
  const double pixelRadius = roundHalfAway(std::fabs(radius * worldToPixelScaleX()));
  if (!isFinite(centre) || !std::isfinite(pixelRadius)) return;
  const double reach = roundHalfAway(pixelRadius / std::numbers::sqrt2);
  const int circleColour = lowColourBits(colour);
  rasterCircleBand(centre, pixelRadius, reach, true, circleColour);
  rasterCircleBand(centre, pixelRadius, reach, false, circleColour);
}
