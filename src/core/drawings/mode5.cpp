// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string_view>

#include "drawings/mode_pictures.h"
#include "notation/sequence_colours.h"
#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

// The base triple is drawn in blue, its children in the colours of their sequences.
constexpr int baseColour = 9;

struct Box {
  double halfWidth, halfHeight;
  char sequence;
};

// The base triple's three children scaled to hypotenuse 5, so that every corner lies on the circle.
constexpr std::array<Box, 3> followerBoxes{{
    {60.0 / 13, 25.0 / 13, 'A'},
    {40.0 / 17, 75.0 / 17, 'D'},
    {100.0 / 29, 105.0 / 29, 'S'},
}};

struct TripleLabel {
  std::string_view text;
  int colour;
};

// Top to bottom in the order of the rectangles' upper sides, one empty row between them.
constexpr std::array<TripleLabel, 4> labels{{
    {" 15_8_17"_cp437, letterColour('D')},
    {" 21_20_29"_cp437, letterColour('S')},
    {" 3_4_5 (Basis)"_cp437, baseColour},
    {" 5_12_13"_cp437, letterColour('A')},
}};

constexpr std::array<std::string_view, 3> explanation{
    " Einheitskreis nach Malte Tessmar. Geraden durch die Quadratecken ergeben"_cp437,
    " die Folgetripel entsprechend ASD, ebenfalls rekursiv fortsetzbar..."_cp437,
    " Einzige Tripel-Grafik der Literatur, soweit mir bekannt."_cp437,
};

void drawConstruction(Screen& screen) {
  drawLine(screen, -30, 0, 30, 0, 8);
  drawLine(screen, 0, 30, 0, -30, 8);
  drawLine(screen, -4, 3, 5, 5, 8);
  drawLine(screen, -4, -3, 5, 5, 8);
  drawLine(screen, 0, -5, 5, 5, 8);
  drawCircle(screen, 0, 0, 5, 7);
  drawBox(screen, -5, -5, 5, 5, 7);
}

// The base rectangle with the triangle under the radius to (-4, 3) filled.
void drawBaseTriple(Screen& screen) {
  drawBox(screen, -4, 3, 4, -3, baseColour);
  drawLine(screen, -4, 3, 0, 0, baseColour);
  drawLine(screen, -4, 0, 0, 0, baseColour);
  fillArea(screen, -3, 1, 1, baseColour);
}

void drawFollowers(Screen& screen) {
  for (const Box& box : followerBoxes) {
    drawBox(screen, -box.halfWidth, box.halfHeight, box.halfWidth, -box.halfHeight, letterColour(box.sequence));
  }
}

void printTripleLabels(Screen& screen) {
  endLine(screen);
  endLine(screen);
  endLine(screen);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) endLine(screen);
    setColour(screen, labels[i].colour);
    printText(screen, labels[i].text);
    endLine(screen);
  }
}

void printExplanation(Screen& screen) {
  setTextCursor(screen, 17, 1);
  setColour(screen, baseColour);
  for (std::string_view line : explanation) {
    printText(screen, line);
    endLine(screen);
  }
}

}  // namespace

void drawUnitCircle(Screen& screen, const Triple&, int) {
  drawConstruction(screen);
  drawBaseTriple(screen);
  drawFollowers(screen);
  printTripleLabels(screen);
  printExplanation(screen);
}
