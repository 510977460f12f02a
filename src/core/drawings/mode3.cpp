// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/commands_at.h"
#include "drawings/mode_pictures.h"
#include "notation/sequence_colours.h"
#include "screen/screen.h"

namespace {

// Four a x b rectangles in a pinwheel, each from a corner of the outer square of side a + b.
void drawPinwheel(Screen& screen, double a, double b, double halfSum, int colour) {
  const double h = halfSum;
  drawBox(screen, h, h, h - a, h - b, colour);
  drawBox(screen, -h, -h, a - h, b - h, colour);
  drawBox(screen, -h, h, b - h, h - a, colour);
  drawBox(screen, h, -h, h - b, a - h, colour);
}

// The rectangles' diagonals: the tilted square of side c.
void drawTiltedSquare(Screen& screen, double a, double b, double halfSum, int colour) {
  const double h = halfSum;
  drawLine(screen, a - h, -h, -h, b - h, colour);
  drawLine(screen, -h, h - a, h - a, h, colour);
  drawLine(screen, h - a, h, h, a - h, colour);
  drawLine(screen, h, a - h, a - h, -h, colour);
}

}  // namespace

void drawMode3(Screen& screen, const Pass& pass, Whole&) {
  const DrawnTriple& t = pass.drawn;
  const double halfSum = (t.a + t.b) / 2;
  drawPinwheel(screen, t.a, t.b, halfSum, figureColour(pass.seqColour));
  drawTiltedSquare(screen, t.a, t.b, halfSum, figureColour(pass.seqColour));
  if (pass.base) {
    drawCommandsAt(screen, 0, 0, "c7nu3nd3nr3nl3");
    fillArea(screen, -2, -2, 8, figureColour(pass.seqColour));
  }
}
