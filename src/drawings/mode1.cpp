#include <cmath>

#include "drawings/commands_at.h"
#include "drawings/mode_pictures.h"
#include "screen/screen.h"

namespace {

// One of the eight equal triangles of the rectangle, filled, with the horizontal through the centre.
void drawFirstPassTriangle(double a, double b, double c, double seqColour) {
  drawLine(-c, c, 3 * c, c, 8);
  drawLine(c, c, c - b, c + a, seqColour);
  drawLine(c, c + a, c - b, c + a, seqColour);
  drawLine(c, c, c, c + a, seqColour);
  fillArea(c - a / 3, c + a - a / 3, 8, seqColour);
}

// Wide, 2b across, or tall, 2a across; either way the left side becomes the edge the next pass lines up with.
void drawRectangle(double a, double b, double c, bool wide, double seqColour, double& prevEdge) {
  if (wide) {
    drawBox(c - b, c - a, c + b, c + a, 8 + seqColour);
    prevEdge = c - b;
  } else {
    drawBox(c - a, c - b, c + a, c + b, 8 + seqColour);
    prevEdge = c - a;
  }
}

}  // namespace

void drawMode1(double a, double b, double c, double depth, double seqColour, double& prevEdge) {
  drawCommandsAt(0, 0, "c8nu500nd500nl500nr500ne500");
  drawCircle(c, c, c, 8);
  if (depth == 0) drawFirstPassTriangle(a, b, c, seqColour);
  drawRectangle(a, b, c, depth == 0 || std::fabs(c - prevEdge) == b, seqColour, prevEdge);
  drawCommandsAt(c, c, "c7nu3nd3nr3nl3");
}
