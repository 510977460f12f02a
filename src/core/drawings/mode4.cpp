// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <string_view>

#include "drawings/mode_pictures.h"
#include "drawings/whole_number_text.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "triples/steps.h"

namespace {

using Step = void (*)(Whole&, Whole&, Whole&);

Triple follower(const Triple& given, Step step) {
  Triple result = given;
  step(result.a, result.b, result.c);
  return result;
}

// The numbers in printNumber's form, each followed by its blank.
void printFollower(std::string_view label, const Triple& child, double colour) {
  setColour(colour);
  printText(label);
  for (const Whole* number : {&child.a, &child.b, &child.c}) {
    printText(wholeNumberText(*number, 15, 15).view());
    printText(" ");
  }
  endLine();
}

// A child's triangle above and left of the origin, its right angle at (0, b).
void drawPreview(const DrawnTriple& child, double colour) {
  drawLine(-child.a, child.b, 0, child.b, colour);
  drawLine(0, child.b, 0, 0, colour);
  drawLine(0, 0, -child.a, child.b, colour);
}

// The S child's triangle reaches 352 pixels above the origin, so it fixes the scale.
void setWindowFor(const DrawnTriple& sFollower) {
  const double scale = sFollower.b / 352;
  setWorldWindow(-529 * scale, 375 * scale, 110 * scale, -104 * scale);
}

void showFollower(const Triple& given, Step step, std::string_view label, double colour, int shift) {
  const Triple child = follower(given, step);
  printFollower(label, child, colour);
  drawPreview(drawnTriple(child, shift), colour);
}

}  // namespace

void setUpMode4(const Triple& given, int shift) {
  const Triple sFollower = follower(given, stepS);
  printFollower("  +S"_cp437, sFollower, 15);
  const DrawnTriple s = drawnTriple(sFollower, shift);
  const double c = drawnNumber(given.c, shift);
  setWindowFor(s);
  drawBox(-c, -c, c, c, 8);
  drawCircle(0, 0, c, 8);
  drawCommands("c8nl200nr200nh400");
  drawPreview(s, 15);
  drawLine(0, 0, -s.a, std::sqrt(3.0) * s.a, 8);
  showFollower(given, stepD, "  +D"_cp437, 12, shift);
  showFollower(given, stepA, "  +A"_cp437, 10, shift);
}

void drawMode4(const Pass& pass) {
  const DrawnTriple& t = pass.drawn;
  const double colour = 8 + pass.seqColour;
  drawLine(0, -t.b, 0, 0, colour);
  drawLine(0, -t.b, t.a, -t.b, colour);
  drawLine(t.a, -t.b, 0, 0, colour);
  if (pass.base) fillArea(t.a / 4, -t.b / 2, 8, colour);
}
