// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;

// The echo may wrap into the next row, so the cell before the cursor may end the row above.
void eraseLastCharacter(std::string& line) {
  line.pop_back();
  const int cell = (surface().textRow - 1) * textColumns + surface().textColumn - 2;
  const double row = cell / textColumns + 1;
  const double column = cell % textColumns + 1;
  setTextCursor(row, column);
  printText(" ");
  setTextCursor(row, column);
}

bool onLastCell() { return surface().textRow == textRows && surface().textColumn == textColumns; }

}  // namespace

// The echo runs on into the next row but stops short of the screen's last cell, so the screen never
// scrolls.
std::optional<std::string> inputLine(std::string_view prompt) {
  printText(prompt);
  std::string line;
  for (;;) {
    const std::string key = waitKey();
    if (key.size() != 1) continue;
    const char character = key[0];
    if (character == enter) return line;
    if (character == escape) return std::nullopt;
    if (character == backspace && !line.empty()) eraseLastCharacter(line);
    if (static_cast<unsigned char>(character) >= ' ' && !onLastCell()) {
      line += character;
      printText(key);
    }
  }
}
