// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

// Pixel positions in doubles: a world point mapped to the frame may lie anywhere, even at infinity.
struct PixelPoint {
  double x = 0;
  double y = 0;
};

inline bool isFinite(PixelPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The world coordinates that setWorldWindow maps onto the frame; without one coordinates are pixels.
struct WorldWindow {
  bool active = false;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
};

// A world point as a rounded pixel position. Huge values stay huge and non-finite ones stay non-finite:
// the raster routines clip them.
PixelPoint worldToPixel(const WorldWindow& window, double x, double y);

// Pixels per world unit along x, for circle radii.
double worldToPixelScaleX(const WorldWindow& window);
