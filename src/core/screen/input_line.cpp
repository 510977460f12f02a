// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <string>

#include "screen/screen.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;

int cellIndex(TextCursor cursor) { return (cursor.row - 1) * textColumns + cursor.column - 1; }

// The echo may wrap into the next row, so a cell of it may lie rows below its start.
void setCursorAfter(Screen& screen, TextCursor start, std::size_t cells) {
  const int cell = cellIndex(start) + static_cast<int>(cells);
  setTextCursor(screen, cell / textColumns + 1, cell % textColumns + 1);
}

}  // namespace

LineKey waitLineKey(const Screen& screen, Host& host) {
  for (;;) {
    const std::string key = waitKey(screen, host);
    if (key.size() != 1) continue;
    const char character = key[0];
    if (character == enter) return {LineKey::Kind::enter};
    if (character == escape) return {LineKey::Kind::cancel};
    if (character == backspace) return {LineKey::Kind::erase};
    if (static_cast<unsigned char>(character) >= ' ') return {LineKey::Kind::character, character};
  }
}

int cellsBeforeLastCell(TextCursor start) { return std::max(textRows * textColumns - 1 - cellIndex(start), 0); }

void repaintEcho(Screen& screen, TextCursor start, std::string_view shown, std::string_view wanted) {
  const auto same = std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end());
  const auto kept = static_cast<std::size_t>(same.second - wanted.begin());
  setCursorAfter(screen, start, kept);
  printText(screen, wanted.substr(kept));
  if (shown.size() > wanted.size()) printText(screen, std::string(shown.size() - wanted.size(), ' '));
  setCursorAfter(screen, start, wanted.size());
}

// The echo runs on into the next row but stops short of the screen's last cell, so the screen never
// scrolls.
std::optional<std::string> inputLine(Screen& screen, Host& host, std::string_view prompt) {
  printText(screen, prompt);
  const TextCursor start = screen.textCursor;
  const auto room = static_cast<std::size_t>(cellsBeforeLastCell(start));
  std::string line;
  for (;;) {
    const LineKey key = waitLineKey(screen, host);
    if (key.kind == LineKey::Kind::enter) return line;
    if (key.kind == LineKey::Kind::cancel) return std::nullopt;
    const std::string shown = line;
    if (key.kind == LineKey::Kind::erase && !line.empty()) line.pop_back();
    if (key.kind == LineKey::Kind::character && line.size() < room) line += key.character;
    repaintEcho(screen, start, shown, line);
  }
}
