// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/world_window.h"

#include <algorithm>

#include "screen/frame.h"
#include "screen/rounding.h"
#include "screen/screen.h"

void setWorldWindow(Screen& screen, double x1, double y1, double x2, double y2) {
  screen.window = {true, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// The products stay in doubles, so a huge or non-finite point reaches the clipping routines as it is.
PixelPoint worldToPixel(const WorldWindow& window, double x, double y) {
  if (!window.active) return {roundHalfAway(x), roundHalfAway(y)};
  return {roundHalfAway((x - window.xMin) * lastColumn / (window.xMax - window.xMin)),
          roundHalfAway(lastRow - (y - window.yMin) * lastRow / (window.yMax - window.yMin))};
}

double worldToPixelScaleX(const WorldWindow& window) {
  return window.active ? lastColumn / (window.xMax - window.xMin) : 1;
}
