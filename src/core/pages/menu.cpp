// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/menu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "screen/font_data.h"
#include "screen/screen.h"

namespace {

void paintMenuWords(Screen& screen) {
  for (const std::string_view word : menuWords()) {
    setColour(screen, hotLetterColour);
    printText(screen, word.substr(0, 1));
    setColour(screen, menuWordColour);
    const std::string_view rest = word.substr(std::min<std::size_t>(word.size(), 1)).substr(0, menuWordColumns - 1);
    printText(screen, rest);
    printText(screen, std::string(menuWordColumns - 1 - rest.size(), ' '));
  }
}

// The bar's cells as painted, with the colour they leave set. The bar never changes and its cells are
// painted whole, so it is painted once, on the first screen that shows it, and copied in after that. A
// screen of its own would cost every run a second frame to clear.
struct PaintedBar {
  int columns = 0;
  int colour = 0;
  std::array<std::uint8_t, cellHeight * frameWidth> pixels{};
  std::array<TextCell, textColumns> cells{};
};

PaintedBar paintBar(Screen& screen) {
  setTextCursor(screen, 1, 1);
  paintMenuWords(screen);
  PaintedBar bar;
  bar.columns = screen.textCursor.column - 1;
  bar.colour = screen.textColour;
  std::copy_n(screen.frame.pixels.begin(), bar.pixels.size(), bar.pixels.begin());
  std::copy_n(screen.text.begin(), bar.cells.size(), bar.cells.begin());
  return bar;
}

void copyIn(const PaintedBar& bar, Screen& screen) {
  const auto width = static_cast<std::size_t>(bar.columns * cellWidth);
  for (int y = 0; y < cellHeight; ++y) {
    std::memcpy(screen.frame.pixels.data() + y * frameWidth, bar.pixels.data() + y * frameWidth, width);
  }
  std::copy_n(bar.cells.begin(), bar.columns, screen.text.begin());
  screen.textColour = bar.colour;
  screen.textCursor = {1, bar.columns + 1};
}

}  // namespace

std::span<const std::string_view> menuWords() {
  static const std::vector<std::string_view> words = [] {
    std::vector<std::string_view> read;
    ItemReader items = menuWordItems();
    for (std::string_view word = readItem(items); word != "Ende"; word = readItem(items)) read.push_back(word);
    return read;
  }();
  return words;
}

void showMenu(Screen& screen) {
  static const PaintedBar bar = paintBar(screen);
  copyIn(bar, screen);
  endLine(screen);
}
