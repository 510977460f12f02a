// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/commands_at.h"
#include "drawings/mode_pictures.h"
#include "notation/sequence_colours.h"
#include "screen/screen.h"

namespace {

// One of the eight equal triangles of the rectangle, filled, with the horizontal through the centre.
void drawFirstPassTriangle(Screen& screen, double a, double b, double c, int seqColour) {
  drawLine(screen, -c, c, 3 * c, c, 8);
  drawLine(screen, c, c, c - b, c + a, seqColour);
  drawLine(screen, c, c + a, c - b, c + a, seqColour);
  drawLine(screen, c, c, c, c + a, seqColour);
  fillArea(screen, c - a / 3, c + a - a / 3, 8, seqColour);
}

// Wide, 2b across, or tall, 2a across.
void drawRectangle(Screen& screen, const DrawnTriple& t, bool wide, int seqColour) {
  if (wide) {
    drawBox(screen, t.c - t.b, t.c - t.a, t.c + t.b, t.c + t.a, figureColour(seqColour));
  } else {
    drawBox(screen, t.c - t.a, t.c - t.b, t.c + t.a, t.c + t.b, figureColour(seqColour));
  }
}

}  // namespace

// The left side of each rectangle is the edge the next pass lines up with; the test is exact, since
// doubles past 2^53 would tell the two ways apart at random.
void drawMode1(Screen& screen, const Pass& pass, Whole& edge) {
  const DrawnTriple& t = pass.drawn;
  const Triple& exact = pass.exact;
  drawCommandsAt(screen, 0, 0, "c8nu500nd500nl500nr500ne500");
  drawCircle(screen, t.c, t.c, t.c, 8);
  if (pass.depth == 0) drawFirstPassTriangle(screen, t.a, t.b, t.c, pass.seqColour);
  const bool wide = pass.depth == 0 || abs(exact.c - edge) == exact.b;
  drawRectangle(screen, t, wide, pass.seqColour);
  edge = exact.c - (wide ? exact.b : exact.a);
  drawCommandsAt(screen, t.c, t.c, "c7nu3nd3nr3nl3");
}
