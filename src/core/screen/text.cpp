// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "screen/glyph_bitmaps.h"
#include "screen/screen.h"

namespace {

int clampedCell(int value, int last) { return std::clamp(value, 1, last); }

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
void paintRun(Screen& screen, std::string_view run) {
  const auto colour = static_cast<std::uint8_t>(screen.textColour);
  const std::uint64_t colourBytes = 0x0101010101010101 * colour;
  const TextCursor& cursor = screen.textCursor;
  std::uint8_t* pixel =
      screen.frame.pixels.data() + (cursor.row - 1) * cellHeight * frameWidth + (cursor.column - 1) * cellWidth;
  TextCell* cell = &screen.text[(cursor.row - 1) * textColumns + cursor.column - 1];
  for (const char character : run) {
    const auto code = static_cast<unsigned char>(character);
    paintCell(pixel, code, colourBytes);
    pixel += cellWidth;
    *cell++ = TextCell{code, colour, true};
  }
}

void scrollUpOneRow(Screen& screen) {
  auto& pixels = screen.frame.pixels;
  constexpr int rowPixels = cellHeight * frameWidth;
  std::copy(pixels.begin() + rowPixels, pixels.end(), pixels.begin());
  std::fill(pixels.end() - rowPixels, pixels.end(), std::uint8_t{0});
  std::copy(screen.text.begin() + textColumns, screen.text.end(), screen.text.begin());
  std::fill(screen.text.end() - textColumns, screen.text.end(), TextCell{});
}

// As much of `text` as fits the current row; a filled row wraps at once. Returns the rest.
std::string_view putRun(Screen& screen, std::string_view text) {
  TextCursor& cursor = screen.textCursor;
  const std::string_view run = text.substr(0, static_cast<std::size_t>(textColumns - cursor.column + 1));
  paintRun(screen, run);
  cursor.column += static_cast<int>(run.size());
  if (cursor.column > textColumns) endLine(screen);
  return text.substr(run.size());
}

}  // namespace

void setTextCursor(Screen& screen, int row, int column) {
  screen.textCursor = {clampedCell(row, textRows), clampedCell(column, textColumns)};
}

void printText(Screen& screen, std::string_view text) {
  while (!text.empty()) text = putRun(screen, text);
}

void printAt(Screen& screen, int row, int column, int colour, std::string_view text) {
  setTextCursor(screen, row, column);
  setColour(screen, colour);
  printText(screen, text);
}

void endLine(Screen& screen) {
  TextCursor& cursor = screen.textCursor;
  cursor.column = 1;
  if (cursor.row == textRows) {
    scrollUpOneRow(screen);
  } else {
    ++cursor.row;
  }
}

// A zone past the last column is the start of the next row.
void nextZone(Screen& screen) {
  do {
    putRun(screen, " ");
  } while ((screen.textCursor.column - 1) % zoneWidth != 0);
}

int textRow(const Screen& screen) { return screen.textCursor.row; }
