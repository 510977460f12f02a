// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

inline constexpr int frameWidth = 640;
inline constexpr int frameHeight = 480;
// The frame's last pixel column and row, where the world window's right and bottom edges fall.
inline constexpr int lastColumn = frameWidth - 1;
inline constexpr int lastRow = frameHeight - 1;
inline constexpr int textRows = 30;
inline constexpr int textColumns = 80;
inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 16;
// nextZone moves to the next column 1 + k * zoneWidth.
inline constexpr int zoneWidth = 14;

// The picture as colour indices 0 to 15, plus the EGA palette entry that colour 0 shows.
struct Frame {
  std::array<std::uint8_t, frameWidth * frameHeight> pixels{};
  std::uint8_t background = 0;
};

// What was last painted into a text cell; `written` stays false until a character lands there.
struct TextCell {
  std::uint8_t character = 0;
  std::uint8_t colour = 0;
  bool written = false;
};

using TextShadow = std::array<TextCell, textRows * textColumns>;

// Rows and columns count from 1 and lie in the grid.
inline const TextCell& cellAt(const TextShadow& text, int row, int column) {
  return text[static_cast<std::size_t>((row - 1) * textColumns + column - 1)];
}

inline bool cellShows(const TextCell& cell, char character, int colour) {
  return cell.written && cell.character == static_cast<unsigned char>(character) && cell.colour == colour;
}
