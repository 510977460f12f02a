// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string_view>

#include "drawings/mode_digit.h"
#include "drawings/mode_pictures.h"
#include "screen/cp437.h"
#include "pages/menu.h"
#include "screen/screen.h"

namespace {

struct Box {
  double halfWidth, halfHeight, colour;
};

// The base triple and its three children scaled to hypotenuse 5, so that every corner lies on the circle.
constexpr std::array<Box, 3> followerBoxes{{
    {60.0 / 13, 25.0 / 13, 10},
    {40.0 / 17, 75.0 / 17, 12},
    {100.0 / 29, 105.0 / 29, 15},
}};

struct Label {
  std::string_view text;
  double colour;
};

// Top to bottom in the order of the rectangles' upper sides, one empty row between them.
constexpr std::array<Label, 4> labels{{
    {" 15_8_17"_cp437, 12},
    {" 21_20_29"_cp437, 15},
    {" 3_4_5 (Basis)"_cp437, 9},
    {" 5_12_13"_cp437, 10},
}};

constexpr std::array<std::string_view, 3> explanation{
    " Einheitskreis nach Malte Tessmar. Geraden durch die Quadratecken ergeben"_cp437,
    " die Folgetripel entsprechend ASD, ebenfalls rekursiv fortsetzbar..."_cp437,
    " Einzige Tripel-Grafik der Literatur, soweit mir bekannt."_cp437,
};

// Pixels per unit: the picture is the same for every triple.
void setUnitCircleWindow() {
  const double scale = 40;
  setWorldWindow(-320 / scale, 245 / scale, 319 / scale, -234 / scale);
}

void drawConstruction() {
  drawLine(-30, 0, 30, 0, 8);
  drawLine(0, 30, 0, -30, 8);
  drawLine(-4, 3, 5, 5, 8);
  drawLine(-4, -3, 5, 5, 8);
  drawLine(0, -5, 5, 5, 8);
  drawCircle(0, 0, 5, 7);
  drawBox(-5, -5, 5, 5, 7);
}

// The base rectangle with the triangle under the radius to (-4, 3) filled.
void drawBaseTriple() {
  drawBox(-4, 3, 4, -3, 9);
  drawLine(-4, 3, 0, 0, 9);
  drawLine(-4, 0, 0, 0, 9);
  fillArea(-3, 1, 1, 9);
}

void drawFollowers() {
  for (const Box& box : followerBoxes) {
    drawBox(-box.halfWidth, box.halfHeight, box.halfWidth, -box.halfHeight, box.colour);
  }
}

void printLabels() {
  endLine();
  endLine();
  endLine();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) endLine();
    setColour(labels[i].colour);
    printText(labels[i].text);
    endLine();
  }
}

void printExplanation() {
  setTextCursor(17, 1);
  setColour(9);
  for (std::string_view line : explanation) {
    printText(line);
    endLine();
  }
}

}  // namespace

void drawMode5() {
  setUnitCircleWindow();
  clearScreen();
  showMenu();
  drawConstruction();
  drawBaseTriple();
  drawFollowers();
  printLabels();
  printExplanation();
  printModeDigit();
}
