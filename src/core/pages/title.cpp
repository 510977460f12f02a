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
void drawCopy(Screen& screen, std::string_view title, double x, double y, int colour) {
  setPixel(screen, x, y, pixelColour(screen, x, y));
  drawText(screen, title, colour);
}

}  // namespace

void drawTitle(Screen& screen, std::string_view date, std::string_view title, int shadowColour, int bodyColour,
               int faceColour) {
  const std::string credit = creditLine(date);
  setColour(screen, 15, 8);
  setPixel(screen, 0, 280, 0);
  drawText(screen, title, 0);
  // At scale 48 a unit is 12 pixels: the title without the last 2 units of its advance is centred.
  const double x = 320 - 6 * (graphicsCursorX(screen) - 2);
  setPixel(screen, x - 1, 281, 0);
  drawCommands(screen, "s48");
  drawText(screen, title, shadowColour);
  for (int i = 0; i <= 10; ++i) drawCopy(screen, title, x + i, 280 - i, bodyColour);
  drawCopy(screen, title, x + 11, 269, faceColour);
  drawCommands(screen, "s4");
  setTextCursor(screen, 22, 1);
  printText(screen, credit);
}

void showTitle(Screen& screen, Host& host, std::string_view title, int shadowColour, int bodyColour, int faceColour) {
  drawTitle(screen, host.dateText(), title, shadowColour, bodyColour, faceColour);
  pause(screen, host, 2);
}
