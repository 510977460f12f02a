// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/world_window.h"

#include <algorithm>
#include <cmath>

#include "screen/rounding.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

void setWorldWindow(double x1, double y1, double x2, double y2) {
  surface().window = {true, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// The products stay in doubles, so a huge or non-finite point reaches the clipping routines as it is.
PixelPoint worldToPixel(double x, double y) {
  const WorldWindow& window = surface().window;
  if (!window.active) return {roundHalfAway(x), roundHalfAway(y)};
  return {roundHalfAway((x - window.xMin) * 639 / (window.xMax - window.xMin)),
          roundHalfAway(479 - (y - window.yMin) * 479 / (window.yMax - window.yMin))};
}

double worldToPixelScaleX() {
  const WorldWindow& window = surface().window;
  return window.active ? 639 / (window.xMax - window.xMin) : 1;
}
