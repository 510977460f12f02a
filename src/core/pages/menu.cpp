// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/menu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "screen/font_data.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

// A shown word takes its hot letter and seven more columns, padded with blanks.
constexpr std::string_view restBlanks = "       ";

void paintMenuWords() {
  ItemReader words = menuWordItems();
  for (std::string_view word = readItem(words); word != "Ende"; word = readItem(words)) {
    setColour(11);
    printText(word.substr(0, 1));
    setColour(7);
    const std::string_view rest = word.substr(std::min<std::size_t>(word.size(), 1)).substr(0, restBlanks.size());
    printText(rest);
    printText(restBlanks.substr(rest.size()));
  }
}

// The bar's cells as painted, with the colour they leave set. The bar never changes and its cells are
// painted whole, so after the first time it is copied in.
struct PaintedBar {
  bool painted = false;
  int columns = 0;
  int colour = 0;
  std::array<std::uint8_t, cellHeight * frameWidth> pixels{};
  std::array<TextCell, textColumns> cells{};
};

void keep(PaintedBar& bar, const SurfaceState& state) {
  bar.columns = state.textColumn - 1;
  bar.colour = state.textColour;
  std::copy_n(state.frame.pixels.begin(), bar.pixels.size(), bar.pixels.begin());
  std::copy_n(state.text.begin(), bar.cells.size(), bar.cells.begin());
  bar.painted = true;
}

void copyIn(const PaintedBar& bar, SurfaceState& state) {
  const auto width = static_cast<std::size_t>(bar.columns * cellWidth);
  for (int y = 0; y < cellHeight; ++y) {
    std::memcpy(state.frame.pixels.data() + y * frameWidth, bar.pixels.data() + y * frameWidth, width);
  }
  std::copy_n(bar.cells.begin(), bar.columns, state.text.begin());
  state.textColour = bar.colour;
  state.textColumn = bar.columns + 1;
}

}  // namespace

void showMenu() {
  static PaintedBar bar;
  setTextCursor(1, 1);
  if (bar.painted) {
    copyIn(bar, surface());
  } else {
    paintMenuWords();
    keep(bar, surface());
  }
  endLine();
}
