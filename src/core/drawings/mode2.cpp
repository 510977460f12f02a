// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "drawings/commands_at.h"
#include "drawings/mode_pictures.h"
#include "notation/sequence_colours.h"
#include "screen/screen.h"

namespace {

// The right triangle under the radius to (a, b), only ever drawn for (3, 4, 5), so the fill point is fixed.
void drawBaseTriangle(Screen& screen, double a, double b) {
  drawLine(screen, 0, 0, 0, b, 7);
  drawLine(screen, 0, 0, a, b, 7);
  drawLine(screen, 0, b, a, b, 7);
  fillArea(screen, 1, 3, 8, 7);
}

void drawChords(Screen& screen, double a, double b) {
  drawLine(screen, -a, -b, b, a, 8);
  drawLine(screen, -b, -a, a, b, 8);
  drawLine(screen, -a, b, b, -a, 8);
  drawLine(screen, -b, a, a, -b, 8);
}

// The outline of the union of the two rectangles, counter-clockwise from the inner corner (a, a).
void drawCrossOutline(Screen& screen, double a, double b, int colour) {
  struct Point {
    double x, y;
  };
  const std::array<Point, 12> path{
      {{a, b}, {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}, {-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a}, {a, a}}};
  setPixel(screen, a, a, 0);
  for (const Point& point : path) drawLineFromCursor(screen, point.x, point.y, colour);
}

}  // namespace

void drawMode2(Screen& screen, const Pass& pass, Whole&) {
  const DrawnTriple& t = pass.drawn;
  drawCommandsAt(screen, 0, 0, "c8nu500nd500nl500nr500");
  if (pass.base) {
    drawBaseTriangle(screen, t.a, t.b);
  } else {
    drawChords(screen, t.a, t.b);
  }
  drawCircle(screen, 0, 0, t.c, 8);
  drawCrossOutline(screen, t.a, t.b, figureColour(pass.seqColour));
}
