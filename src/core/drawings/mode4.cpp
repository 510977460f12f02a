// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <string_view>

#include "drawings/mode_pictures.h"
#include "notation/sequence_colours.h"
#include "notation/whole_number_text.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "triples/steps.h"

namespace {

// A child of the given triple, listed as "  +letter" and the numbers, in its sequence's colour.
struct Follower {
  Step step;
  char letter;
  std::string_view label;
};

constexpr Follower sFollower{stepS, 'S', "  +S"_cp437};
constexpr Follower dFollower{stepD, 'D', "  +D"_cp437};
constexpr Follower aFollower{stepA, 'A', "  +A"_cp437};

Triple child(const Triple& given, const Follower& follower) {
  Triple result = given;
  follower.step(result);
  return result;
}

// The numbers in printNumber's form, each followed by its blank.
void printFollower(Screen& screen, const Follower& follower, const Triple& triple) {
  setColour(screen, letterColour(follower.letter));
  printText(screen, follower.label);
  for (const Whole* number : {&triple.a, &triple.b, &triple.c}) {
    printText(screen, wholeNumberText(*number, 15, 15).view());
    printText(screen, " ");
  }
  endLine(screen);
}

// A child's triangle above and left of the origin, its right angle at (0, b).
void drawPreview(Screen& screen, const DrawnTriple& drawn, const Follower& follower) {
  const int colour = letterColour(follower.letter);
  drawLine(screen, -drawn.a, drawn.b, 0, drawn.b, colour);
  drawLine(screen, 0, drawn.b, 0, 0, colour);
  drawLine(screen, 0, 0, -drawn.a, drawn.b, colour);
}

void showFollower(Screen& screen, const Triple& given, const Follower& follower, int shift) {
  const Triple triple = child(given, follower);
  printFollower(screen, follower, triple);
  drawPreview(screen, drawnTriple(triple, shift), follower);
}

}  // namespace

// The S child comes first, with the frame of the comparison: the square and circle of c, the axes, and
// the 60-degree line through its corner.
void drawPreviews(Screen& screen, const Triple& given, int shift) {
  const Triple sChild = child(given, sFollower);
  printFollower(screen, sFollower, sChild);
  const DrawnTriple s = drawnTriple(sChild, shift);
  const double c = drawnNumber(given.c, shift);
  drawBox(screen, -c, -c, c, c, 8);
  drawCircle(screen, 0, 0, c, 8);
  drawCommands(screen, "c8nl200nr200nh400");
  drawPreview(screen, s, sFollower);
  drawLine(screen, 0, 0, -s.a, std::sqrt(3.0) * s.a, 8);
  showFollower(screen, given, dFollower, shift);
  showFollower(screen, given, aFollower, shift);
}

void drawMode4(Screen& screen, const Pass& pass, Whole&) {
  const DrawnTriple& t = pass.drawn;
  const int colour = figureColour(pass.seqColour);
  drawLine(screen, 0, -t.b, 0, 0, colour);
  drawLine(screen, 0, -t.b, t.a, -t.b, colour);
  drawLine(screen, t.a, -t.b, 0, 0, colour);
  if (pass.base) fillArea(screen, t.a / 4, -t.b / 2, 8, colour);
}
