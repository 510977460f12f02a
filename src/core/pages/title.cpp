// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/title.h"

#include <string>

#include "screen/screen.h"
#include "screen/vector_font.h"

namespace {

// 15 characters that hold no one's real address.
constexpr std::string_view contactField = "(ohne Adresse) ";
static_assert(contactField.size() == 15);

// "mm-dd-yyyy" as "mm-yy".
std::string monthYear(std::string_view date) {
  return std::string(date.substr(0, 3)).append(date.substr(date.size() < 2 ? 0 : date.size() - 2));
}

std::string creditLine(std::string_view date) {
  std::string line(7, ' ');
  line.append("Ewald Tannrik").append(14, ' ').append(contactField).append(14, ' ').append("Kopie ");
  return line.append(monthYear(date));
}

// Setting a pixel to its own colour only moves the graphics cursor there.
void drawCopy(std::string_view title, double x, double y, double colour) {
  setPixel(x, y, pixelColour(x, y));
  drawText(title, colour);
}

}  // namespace

void showTitle(std::string_view title, double shadowColour, double bodyColour, double faceColour) {
  const std::string credit = creditLine(dateText());
  setColour(15, 8);
  setPixel(0, 280, 0);
  drawText(title, 0);
  // At scale 48 a unit is 12 pixels: the title without the last 2 units of its advance is centred.
  const double x = 320 - 6 * (graphicsCursorX() - 2);
  setPixel(x - 1, 281, 0);
  drawCommands("s48");
  drawText(title, shadowColour);
  for (int i = 0; i <= 10; ++i) drawCopy(title, x + i, 280 - i, bodyColour);
  drawCopy(title, x + 11, 269, faceColour);
  drawCommands("s4");
  setTextCursor(22, 1);
  printText(credit);
  pause(2);
}
