// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "screen/frame.h"

struct Screen;

// A note an entry writes on a row of the page under it, which keeps the row as it was to put it back
// when the entry ends: the row may hold the letters of the last drawing or the last lines of a page.
// Neither the text cursor nor the text colour moves.
class RowNote {
 public:
  explicit RowNote(int row) : row_(row) {}

  // Over the row as it was, so that nothing of an earlier note stays.
  void show(Screen& screen, int colour, std::string_view note);
  void restore(Screen& screen);

 private:
  struct SavedRow {
    std::array<std::uint8_t, cellHeight * frameWidth> pixels;
    std::array<TextCell, textColumns> cells;
  };

  void putBack(Screen& screen) const;
  std::uint8_t* rowPixels(Screen& screen) const;
  TextCell* rowCells(Screen& screen) const;

  int row_;
  std::optional<SavedRow> saved_;
};
