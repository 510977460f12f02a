// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/circle_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "screen/rounding.h"
#include "screen/visible_range.h"

namespace {

__extension__ typedef __int128 Wide;

// From this radius on a circle draws nothing: doubles this large lie 512 pixels apart, more than the
// frame is high, so its centre and radius place no pixel. Below it the squares fit 128 bits and the
// sums of a step 64.
constexpr double largestRadius = 0x1p61;

// The largest s with s^2 <= value, counted from a double's root: that is within one of it up to 2^51
// and a few hundred off at the largest radius.
long long floorRoot(Wide value) {
  if (value <= 0) return 0;
  auto s = static_cast<Wide>(std::sqrt(static_cast<double>(value)));
  while (s * s > value) --s;
  while ((s + 1) * (s + 1) <= value) ++s;
  return static_cast<long long>(s);
}

// The whole number k nearest the root of r^2 - d^2, so k(k - 1) < r^2 - d^2 <= k(k + 1), as d steps by
// one. It keeps the slack k(k + 1) - (r^2 - d^2), from 0 to 2k, in place of the square: a step takes no
// product.
struct HalfChord {
  long long k;
  long long slack;

  HalfChord(long long r, long long d) {
    const Wide area = Wide{r} * r - Wide{d} * d;
    k = floorRoot(area);
    slack = static_cast<long long>(Wide{k} * (k + 1) - area);
    settle();
  }

  // From d to d + 1 the area falls by 2d + 1.
  void step(long long d) {
    slack += 2 * d + 1;
    settle();
  }

  void settle() {
    while (slack < 0) {
      ++k;
      slack += 2 * k;
    }
    while (k > 0 && slack >= 2 * k) {
      slack -= 2 * k;
      --k;
    }
  }
};

// Two opposite octant pairs of a circle, seen along the axis m that they step along: each step d from the
// centre, up to `reach`, has a point on either side a half chord away along n.
struct CircleBand {
  long long centreM;
  long long centreN;
  long long r;
  long long reach;
  int mSize;
  int nSize;
  int mStride;
  int nStride;
};

// The points centreN + side k of the steps from first to last, for each of `sides`; all within the frame.
template <int... sides>
void paintPoints(Frame& frame, const CircleBand& band, PixelRange steps, std::uint8_t colour) {
  if (steps.empty()) return;
  std::uint8_t* pixels = frame.pixels.data();
  long long distance = steps.first - band.centreM;
  HalfChord chord(band.r, distance);
  for (int m = steps.first; m <= steps.last; ++m, chord.step(distance), ++distance) {
    ((pixels[m * band.mStride + (band.centreN + sides * chord.k) * band.nStride] = colour), ...);
  }
}

// The distances |d| from the centre, near to far, at which the points on one side lie in the frame.
struct Distances {
  long long near;
  long long far;
  bool operator==(const Distances&) const = default;
};

// k falls as |d| grows: k is at most K exactly when d^2 >= r^2 - K(K + 1), and at least K exactly when
// d^2 < r^2 - K(K - 1). So the side's points in the frame, from kLow to kHigh along n, are the steps with
// |d| from near to far.
Distances distancesInFrame(const CircleBand& band, int side) {
  const long long centre = band.centreN;
  const long long r = band.r;
  const PixelRange points =
      side > 0 ? visibleRange(static_cast<double>(centre), static_cast<double>(centre + r), band.nSize)
               : visibleRange(static_cast<double>(centre - r), static_cast<double>(centre), band.nSize);
  if (points.empty()) return {1, 0};
  const long long kLow = side > 0 ? points.first - centre : centre - points.last;
  const long long kHigh = side > 0 ? points.last - centre : centre - points.first;
  const Wide square = Wide{r} * r;
  const Wide atMostHigh = square - Wide{kHigh} * (kHigh + 1);
  const Wide atLeastLow = square - Wide{kLow} * (kLow - 1);
  const long long near = atMostHigh <= 0 ? 0 : floorRoot(atMostHigh - 1) + 1;
  const long long far = kLow == 0 ? r : atLeastLow <= 0 ? -1 : floorRoot(atLeastLow - 1);
  return {near, std::min(band.reach, far)};
}

// The steps d with |d| from near to far: one stretch through the centre when near is 0, else one on
// either side of it.
template <int... sides>
void paintAtDistances(Frame& frame, const CircleBand& band, Distances distances, std::uint8_t colour) {
  if (distances.near > distances.far) return;
  const auto steps = [&](long long low, long long high) {
    return visibleRange(static_cast<double>(band.centreM + low), static_cast<double>(band.centreM + high), band.mSize);
  };
  if (distances.near == 0) {
    paintPoints<sides...>(frame, band, steps(-distances.far, distances.far), colour);
  } else {
    paintPoints<sides...>(frame, band, steps(-distances.far, -distances.near), colour);
    paintPoints<sides...>(frame, band, steps(distances.near, distances.far), colour);
  }
}

void rasterCircleBand(Frame& frame, PixelPoint centre, long long r, bool alongX, std::uint8_t colour) {
  const CircleBand band{static_cast<long long>(alongX ? centre.x : centre.y),
                        static_cast<long long>(alongX ? centre.y : centre.x),
                        r,
                        static_cast<long long>(roundHalfAway(static_cast<double>(r) / std::numbers::sqrt2)),
                        alongX ? frameWidth : frameHeight,
                        alongX ? frameHeight : frameWidth,
                        alongX ? 1 : frameWidth,
                        alongX ? frameWidth : 1};
  const Distances minus = distancesInFrame(band, -1);
  const Distances plus = distancesInFrame(band, 1);
  // A band whose chords the frame does not cut, as in most pictures, paints both points in one pass.
  if (minus == plus) {
    paintAtDistances<-1, 1>(frame, band, minus, colour);
  } else {
    paintAtDistances<-1>(frame, band, minus, colour);
    paintAtDistances<1>(frame, band, plus, colour);
  }
}

}  // namespace

// Exact at every radius that draws: the half chords are whole numbers found from whole squares.
void rasterCircle(Frame& frame, PixelPoint centre, double radius, int colour) {
  if (!isFinite(centre) || !(radius < largestRadius)) return;
  if (visibleRange(centre.x - radius, centre.x + radius, frameWidth).empty() ||
      visibleRange(centre.y - radius, centre.y + radius, frameHeight).empty()) {
    return;
  }
  const auto r = static_cast<long long>(radius);
  rasterCircleBand(frame, centre, r, true, static_cast<std::uint8_t>(colour));
  rasterCircleBand(frame, centre, r, false, static_cast<std::uint8_t>(colour));
}
