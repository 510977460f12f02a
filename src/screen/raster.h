#pragma once

#include <cmath>

// Pixel-space primitives shared by the world-coordinate routines and the drawing language.

struct PixelPoint {
  double x = 0;
  double y = 0;
};

inline bool isFinite(PixelPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// A world point as a rounded pixel position; without a world window the coordinates are pixels.
// Huge values stay huge and non-finite ones stay non-finite: the raster routines clip them.
PixelPoint worldToPixel(double x, double y);

// Pixels per world unit along x, for circle radii.
double worldToPixelScaleX();

// A one-pixel line between two pixel positions, clipped to the frame; a non-finite end draws nothing.
void rasterLine(PixelPoint from, PixelPoint to, int colour);
