// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/row_note.h"

#include <algorithm>

#include "screen/screen.h"

// The first show copies the row's pixels and text cells; later ones paint that copy back before
// printing, until restore returns the row and drops it.
void RowNote::show(Screen& screen, int colour, std::string_view note) {
  if (saved_) {
    putBack(screen);
  } else {
    saved_.emplace();
    std::copy_n(rowPixels(screen), saved_->pixels.size(), saved_->pixels.begin());
    std::copy_n(rowCells(screen), saved_->cells.size(), saved_->cells.begin());
  }
  const TextCursor cursor = screen.textCursor;
  const int colourBefore = screen.textColour;
  // A note of 80 characters wraps at once, and on row 30 that scrolls the whole page, which the
  // one saved row can't undo.
  printAt(screen, row_, 1, colour, note);
  setColour(screen, colourBefore);
  screen.textCursor = cursor;
}

void RowNote::restore(Screen& screen) {
  if (!saved_) return;
  putBack(screen);
  // The next show then copies the row afresh.
  saved_.reset();
}

void RowNote::putBack(Screen& screen) const {
  std::copy(saved_->pixels.begin(), saved_->pixels.end(), rowPixels(screen));
  std::copy(saved_->cells.begin(), saved_->cells.end(), rowCells(screen));
}

// Rows count from 1, so row 3 starts at pixel 2 * 16 * 640 = 20480.
std::uint8_t* RowNote::rowPixels(Screen& screen) const {
  return screen.frame.pixels.data() + (row_ - 1) * cellHeight * frameWidth;
}

TextCell* RowNote::rowCells(Screen& screen) const { return screen.text.data() + (row_ - 1) * textColumns; }
