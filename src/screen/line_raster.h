#pragma once

#include <algorithm>

#include "screen/damage_log.h"
#include "screen/raster.h"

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

// Strokes up to this many pixels long, such as markers and letters, cost less to paint than to look up
// or to set up in general.
inline constexpr int shortStroke = 32;

// The pixels of `line` whose m lies from first to last, both within the frame.
void rasterAxisSpan(const AxisLine& line, long long first, long long last, int colour);

// A rectangle around the pixels of `line` from m first to last. Inline: returned through the stack, the
// rectangle would be written in halves and read whole, which stalls.
inline PixelRect lineRect(const AxisLine& line, long long first, long long last) {
  const auto nLow = static_cast<int>(std::max(std::min(line.n0, line.n1), 0.0));
  const auto nHigh = static_cast<int>(std::min(std::max(line.n0, line.n1), line.nSize - 1.0));
  const auto mLow = static_cast<int>(first);
  const auto mHigh = static_cast<int>(last);
  return line.mStride == 1 ? PixelRect{mLow, nLow, mHigh, nHigh} : PixelRect{nLow, mLow, nHigh, mHigh};
}

// The visible part of `line`, m from first to last. A line drawn before, with nothing drawn since but in
// its own colour, is already there: it repaints only where other colours were drawn over it.
void paintRememberedLine(const AxisLine& line, long long first, long long last, int colour);
