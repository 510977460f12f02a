#pragma once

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

// The pixels of `line` whose m lies from first to last, both within the frame.
void rasterAxisSpan(const AxisLine& line, long long first, long long last, int colour);

// A rectangle around the pixels of `line` from m first to last.
PixelRect lineRect(const AxisLine& line, long long first, long long last);

// The visible part of `line`, m from first to last. A line drawn before, with nothing drawn since but in
// its own colour, is already there: it repaints only where other colours were drawn over it.
void paintRememberedLine(const AxisLine& line, long long first, long long last, int colour);
