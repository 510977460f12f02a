/*
 * Writes characters at a text cursor counted from 1, keeping two records in step: the glyph pixels
 * in the frame and the character with its colour in the text shadow. Each character moves the
 * cursor on. Past the last column endLine starts a new row, and on the bottom row it scrolls both
 * records up instead.
 */
#include <algorithm>
#include <cmath>

#include "screen/glyph_bitmaps.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

constexpr int zoneWidth = 14;

int clampedCell(double value, int last) {
  // The negated test also catches NaN, which goes to cell 1. Comparing with last before rounding
  // keeps the result in range; 2.5 becomes 3.
  if (!(value >= 1)) return 1;
  if (value > last) return last;
  return static_cast<int>(std::lround(value));
}

// Cells are painted whole, so a character covers whatever lay under it.
void paintCell(int row, int column, unsigned char character) {
  SurfaceState& state = surface();
  const auto colour = static_cast<std::uint8_t>(state.textColour);
  auto* pixel = state.frame.pixels.data() + (row - 1) * cellHeight * frameWidth + (column - 1) * cellWidth;
  for (const std::uint8_t bits : glyphBitmaps[character]) {
    for (int x = 0; x < cellWidth; ++x) pixel[x] = (bits & (0x80 >> x)) != 0 ? colour : 0;
    pixel += frameWidth;
  }
  state.text[(row - 1) * textColumns + column - 1] = TextCell{character, colour, true};
}

void scrollUpOneRow() {
  SurfaceState& state = surface();
  auto& pixels = state.frame.pixels;
  constexpr int rowPixels = cellHeight * frameWidth;
  std::copy(pixels.begin() + rowPixels, pixels.end(), pixels.begin());
  std::fill(pixels.end() - rowPixels, pixels.end(), std::uint8_t{0});
  std::copy(state.text.begin() + textColumns, state.text.end(), state.text.begin());
  std::fill(state.text.end() - textColumns, state.text.end(), TextCell{});
}

void putCharacter(unsigned char character) {
  SurfaceState& state = surface();
  paintCell(state.textRow, state.textColumn, character);
  if (++state.textColumn > textColumns) endLine();
}

}  // namespace

void setTextCursor(double row, double column) {
  surface().textRow = clampedCell(row, textRows);
  surface().textColumn = clampedCell(column, textColumns);
}

void printText(std::string_view text) {
  for (const char character : text) putCharacter(static_cast<unsigned char>(character));
}

void endLine() {
  SurfaceState& state = surface();
  state.textColumn = 1;
  if (state.textRow == textRows) {
    scrollUpOneRow();
  } else {
    ++state.textRow;
  }
}

// A zone past the last column is the start of the next row.
void nextZone() {
  // A blank is written before the test, so a cursor already at a zone start moves on a whole zone,
  // from column 1 to 15. Wrapping to column 1 ends the loop too.
  do {
    putCharacter(' ');
  } while ((surface().textColumn - 1) % zoneWidth != 0);
}

double textRow() { return surface().textRow; }
