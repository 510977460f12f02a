#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "screen/raster.h"
#include "screen/rounding.h"
#include "screen/stretches.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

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

// The whole number k nearest the square root of an area that changes a little at a step:
// k(k - 1) < area <= k(k + 1). Both products are kept alongside k, so following the area takes no product.
struct NearestRoot {
  long long k;
  long long upper;
  long long lower;

  explicit NearestRoot(long long area) : k(std::llround(std::sqrt(static_cast<double>(area)))) {
    upper = k * (k + 1);
    lower = k * (k - 1);
    follow(area);
  }

  void follow(long long area) {
    while (area > upper) {
      ++k;
      lower = upper;
      upper += 2 * k;
    }
    while (area <= lower && k > 0) {
      --k;
      upper = lower;
      lower -= 2 * k;
    }
  }
};

// The steps from `first` to `last` of a band, both within the frame.
void rasterSteppedSteps(const CircleBand& band, int first, int last, long long r) {
  const auto centreN = static_cast<long long>(band.centreN);
  auto distance = static_cast<long long>(first - band.centreM);
  // r^2 - d^2, stepped along with d.
  long long area = r * r - distance * distance;
  NearestRoot halfChord(area);
  // Copies: a store through a byte pointer could change anything the loop reads through a reference.
  const long long nSize = band.nSize;
  const long long nStride = band.nStride;
  const long long mStride = band.mStride;
  const std::uint8_t colour = band.colour;
  std::uint8_t* line = band.pixels + first * mStride;
  for (int m = first; m <= last; ++m, line += mStride, area -= 2 * distance + 1, ++distance) {
    halfChord.follow(area);
    const long long k = halfChord.k;
    if (isBelow(centreN - k, nSize)) line[(centreN - k) * nStride] = colour;
    if (isBelow(centreN + k, nSize)) line[(centreN + k) * nStride] = colour;
  }
}

// The least s >= 0 with s^2 >= value.
long long ceilingRoot(long long value) {
  if (value <= 0) return 0;
  auto s = static_cast<long long>(std::sqrt(static_cast<double>(value)));
  while (s * s < value) ++s;
  while (s > 0 && (s - 1) * (s - 1) >= value) --s;
  return s;
}

// The distances d from the centre along m at which a point of the band lies in the frame. A half chord k
// is at most K exactly when r^2 - d^2 <= K(K + 1), and at least K when r^2 - d^2 > K(K - 1), so each
// point's frame part is a stretch of |d| on either side of the centre.
Stretches visibleDistances(long long centreN, int nSize, long long r) {
  Stretches distances;
  for (const bool plus : {false, true}) {
    const long long lowest = plus ? -centreN : centreN - nSize + 1;
    const long long highest = plus ? nSize - 1 - centreN : centreN;
    if (highest < 0 || lowest > r) continue;
    const long long nearest = ceilingRoot(r * r - highest * (highest + 1));
    const long long farthest = lowest >= 1 ? ceilingRoot(r * r - lowest * (lowest - 1)) - 1 : r;
    if (nearest > farthest) continue;
    distances.add({-farthest, -nearest});
    distances.add({nearest, farthest});
  }
  return distances;
}

void rasterSteppedBand(const CircleBand& band, Span span, double radius) {
  // With a radius below 2^25, a centre 2^26 away along n leaves every point of the band outside.
  if (!(std::fabs(band.centreN) < 0x1p26)) return;
  const auto centreN = static_cast<long long>(band.centreN);
  const auto r = static_cast<long long>(radius);
  if (centreN - r >= 0 && centreN + r < band.nSize) {
    rasterSteppedSteps(band, span.first, span.last, r);
    return;
  }
  // The frame cuts the band's chords: only the steps with a point inside are taken.
  const auto centreM = static_cast<long long>(band.centreM);
  for (const Range& distances : visibleDistances(centreN, band.nSize, r)) {
    const auto first = static_cast<int>(std::max<long long>(span.first, centreM + distances.low));
    const auto last = static_cast<int>(std::min<long long>(span.last, centreM + distances.high));
    if (first <= last) rasterSteppedSteps(band, first, last, r);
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
