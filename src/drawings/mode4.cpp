/*
 * Draws mode 4: the given triple and its ancestors lie below the origin, the three children of the
 * given triple above it. The setup steps a copy of the triple to each child. The S child comes
 * first because the window's scale is taken from it and must be set before anything is drawn.
 */
#include <cmath>
#include <string_view>

#include "drawings/mode_pictures.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "triples/steps.h"
#include "triples/triple.h"

namespace {

using Step = void (*)(double&, double&, double&);

Triple follower(double a, double b, double c, Step step) {
  Triple result{a, b, c};
  step(result.a, result.b, result.c);
  return result;
}

void printFollower(std::string_view label, const Triple& child, double colour) {
  setColour(colour);
  printText(label);
  printNumber(child.a);
  printNumber(child.b);
  printNumber(child.c);
  endLine();
}

// A child's triangle above and left of the origin, its right angle at (0, b).
void drawPreview(const Triple& child, double colour) {
  drawLine(-child.a, child.b, 0, child.b, colour);
  drawLine(0, child.b, 0, 0, colour);
  drawLine(0, 0, -child.a, child.b, colour);
}

// The S child's triangle reaches 352 pixels above the origin, so it fixes the scale.
void setWindowFor(const Triple& sFollower) {
  // From 3, 4, 5 the S child is 20, 21, 29, so a pixel is 21 / 352 of a unit.
  const double scale = sFollower.b / 352;
  setWorldWindow(-529 * scale, 375 * scale, 110 * scale, -104 * scale);
}

}  // namespace

void setUpMode4(double a, double b, double c) {
  const Triple sFollower = follower(a, b, c, stepS);
  printFollower("  +S"_cp437, sFollower, 15);
  setWindowFor(sFollower);
  drawBox(-c, -c, c, c, 8);
  drawCircle(0, 0, c, 8);
  drawCommands("c8nl200nr200nh400");
  drawPreview(sFollower, 15);
  // A slope of √3, 30 degrees from the vertical.
  drawLine(0, 0, -sFollower.a, std::sqrt(3.0) * sFollower.a, 8);

  const Triple dFollower = follower(a, b, c, stepD);
  printFollower("  +D"_cp437, dFollower, 12);
  drawPreview(dFollower, 12);

  const Triple aFollower = follower(a, b, c, stepA);
  printFollower("  +A"_cp437, aFollower, 10);
  drawPreview(aFollower, 10);
}

void drawMode4(double a, double b, double c, double seqColour) {
  const double colour = 8 + seqColour;
  drawLine(0, -b, 0, 0, colour);
  drawLine(0, -b, a, -b, colour);
  drawLine(a, -b, 0, 0, colour);
  // At height -b / 2 the triangle spans 0 to a / 2, so a / 4 lies inside it.
  if (c == 5) fillArea(a / 4, -b / 2, 8, colour);
}
