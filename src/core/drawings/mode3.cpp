// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/commands_at.h"
#include "drawings/mode_pictures.h"
#include "screen/screen.h"

namespace {

// Four a x b rectangles in a pinwheel, each from a corner of the outer square of side a + b.
void drawPinwheel(double a, double b, double halfSum, double colour) {
  const double h = halfSum;
  drawBox(h, h, h - a, h - b, colour);
  drawBox(-h, -h, a - h, b - h, colour);
  drawBox(-h, h, b - h, h - a, colour);
  drawBox(h, -h, h - b, a - h, colour);
}

// The rectangles' diagonals: the tilted square of side c.
void drawTiltedSquare(double a, double b, double halfSum, double colour) {
  const double h = halfSum;
  drawLine(a - h, -h, -h, b - h, colour);
  drawLine(-h, h - a, h - a, h, colour);
  drawLine(h - a, h, h, a - h, colour);
  drawLine(h, a - h, a - h, -h, colour);
}

}  // namespace

void drawMode3(const Pass& pass) {
  const DrawnTriple& t = pass.drawn;
  const double halfSum = (t.a + t.b) / 2;
  drawPinwheel(t.a, t.b, halfSum, 8 + pass.seqColour);
  drawTiltedSquare(t.a, t.b, halfSum, 8 + pass.seqColour);
  if (pass.base) {
    drawCommandsAt(0, 0, "c7nu3nd3nr3nl3");
    fillArea(-2, -2, 8, 8 + pass.seqColour);
  }
}
