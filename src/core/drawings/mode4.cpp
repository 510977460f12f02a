// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <string_view>

#include "drawings/mode_pictures.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "screen/whole_number_text.h"
#include "triples/steps.h"

namespace {

Triple follower(const Triple& given, Step step) {
  Triple result = given;
  step(result);
  return result;
}

// The numbers in printNumber's form, each followed by its blank.
void printFollower(Screen& screen, std::string_view label, const Triple& child, int colour) {
  setColour(screen, colour);
  printText(screen, label);
  for (const Whole* number : {&child.a, &child.b, &child.c}) {
    printText(screen, wholeNumberText(*number, 15, 15).view());
    printText(screen, " ");
  }
  endLine(screen);
}

// A child's triangle above and left of the origin, its right angle at (0, b).
void drawPreview(Screen& screen, const DrawnTriple& child, int colour) {
  drawLine(screen, -child.a, child.b, 0, child.b, colour);
  drawLine(screen, 0, child.b, 0, 0, colour);
  drawLine(screen, 0, 0, -child.a, child.b, colour);
}

// The S child's triangle reaches 352 pixels above the origin, so it fixes the scale.
void setWindowFor(Screen& screen, const DrawnTriple& sFollower) {
  const double scale = sFollower.b / 352;
  setWorldWindow(screen, -529 * scale, 375 * scale, 110 * scale, -104 * scale);
}

void showFollower(Screen& screen, const Triple& given, Step step, std::string_view label, int colour, int shift) {
  const Triple child = follower(given, step);
  printFollower(screen, label, child, colour);
  drawPreview(screen, drawnTriple(child, shift), colour);
}

}  // namespace

void setUpMode4(Screen& screen, const Triple& given, int shift) {
  const Triple sFollower = follower(given, stepS);
  printFollower(screen, "  +S"_cp437, sFollower, 15);
  const DrawnTriple s = drawnTriple(sFollower, shift);
  const double c = drawnNumber(given.c, shift);
  setWindowFor(screen, s);
  drawBox(screen, -c, -c, c, c, 8);
  drawCircle(screen, 0, 0, c, 8);
  drawCommands(screen, "c8nl200nr200nh400");
  drawPreview(screen, s, 15);
  drawLine(screen, 0, 0, -s.a, std::sqrt(3.0) * s.a, 8);
  showFollower(screen, given, stepD, "  +D"_cp437, 12, shift);
  showFollower(screen, given, stepA, "  +A"_cp437, 10, shift);
}

void drawMode4(Screen& screen, const Pass& pass) {
  const DrawnTriple& t = pass.drawn;
  const int colour = 8 + pass.seqColour;
  drawLine(screen, 0, -t.b, 0, 0, colour);
  drawLine(screen, 0, -t.b, t.a, -t.b, colour);
  drawLine(screen, t.a, -t.b, 0, 0, colour);
  if (pass.base) fillArea(screen, t.a / 4, -t.b / 2, 8, colour);
}
