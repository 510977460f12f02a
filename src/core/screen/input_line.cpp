// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/screen.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;

// The echo may wrap into the next row, so the cell before the cursor may end the row above.
void eraseLastCharacter(Screen& screen, std::string& line) {
  line.pop_back();
  const int cell = (screen.textCursor.row - 1) * textColumns + screen.textCursor.column - 2;
  const int row = cell / textColumns + 1;
  const int column = cell % textColumns + 1;
  setTextCursor(screen, row, column);
  printText(screen, " ");
  setTextCursor(screen, row, column);
}

bool onLastCell(const Screen& screen) {
  return screen.textCursor.row == textRows && screen.textCursor.column == textColumns;
}

}  // namespace

// The echo runs on into the next row but stops short of the screen's last cell, so the screen never
// scrolls.
std::optional<std::string> inputLine(Screen& screen, Host& host, std::string_view prompt) {
  printText(screen, prompt);
  std::string line;
  for (;;) {
    const std::string key = waitKey(screen, host);
    if (key.size() != 1) continue;
    const char character = key[0];
    if (character == enter) return line;
    if (character == escape) return std::nullopt;
    if (character == backspace && !line.empty()) eraseLastCharacter(screen, line);
    if (static_cast<unsigned char>(character) >= ' ' && !onLastCell(screen)) {
      line += character;
      printText(screen, key);
    }
  }
}
