// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "screen/glyph_bitmaps.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

int clampedCell(double value, int last) {
  if (!(value >= 1)) return 1;
  if (value > last) return last;
  return static_cast<int>(std::lround(value));
}

static_assert(cellWidth == sizeof(std::uint64_t), "a glyph row is painted as one 8-byte word");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel x of a row word is its byte x");

// Every glyph row byte as its eight pixels, 0xFF where the glyph is set, so a row is painted with one
// masked store instead of a test per pixel.
constexpr std::array<std::uint64_t, 256> rowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < cellWidth; ++x) {
      if ((bits & (0x80 >> x)) != 0) masks[bits] |= std::uint64_t{0xFF} << (8 * x);
    }
  }
  return masks;
}();

// A glyph row is one masked store of its eight pixels.
void paintCell(std::uint8_t* pixel, unsigned char character, std::uint64_t colourBytes) {
  for (const std::uint8_t bits : glyphBitmaps[character]) {
    const std::uint64_t row = rowMasks[bits] & colourBytes;
    std::memcpy(pixel, &row, sizeof row);
    pixel += frameWidth;
  }
}

// Cells are painted whole, so a character covers whatever lay under it. The run lies within the row.
void paintRun(SurfaceState& state, std::string_view run) {
  const auto colour = static_cast<std::uint8_t>(state.textColour);
  const std::uint64_t colourBytes = 0x0101010101010101 * colour;
  std::uint8_t* pixel = state.frame.pixels.data() + (state.textRow - 1) * cellHeight * frameWidth +
                        (state.textColumn - 1) * cellWidth;
  TextCell* cell = &state.text[(state.textRow - 1) * textColumns + state.textColumn - 1];
  for (const char character : run) {
    const auto code = static_cast<unsigned char>(character);
    paintCell(pixel, code, colourBytes);
    pixel += cellWidth;
    *cell++ = TextCell{code, colour, true};
  }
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

// As much of `text` as fits the current row; a filled row wraps at once. Returns the rest.
std::string_view putRun(SurfaceState& state, std::string_view text) {
  const std::string_view run = text.substr(0, static_cast<std::size_t>(textColumns - state.textColumn + 1));
  paintRun(state, run);
  state.textColumn += static_cast<int>(run.size());
  if (state.textColumn > textColumns) endLine();
  return text.substr(run.size());
}

}  // namespace

void setTextCursor(double row, double column) {
  surface().textRow = clampedCell(row, textRows);
  surface().textColumn = clampedCell(column, textColumns);
}

void printText(std::string_view text) {
  if (text.empty()) return;
  SurfaceState& state = surface();
  while (!text.empty()) text = putRun(state, text);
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
  SurfaceState& state = surface();
  do {
    putRun(state, " ");
  } while ((state.textColumn - 1) % zoneWidth != 0);
}

double textRow() { return surface().textRow; }
