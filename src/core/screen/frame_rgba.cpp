// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/frame_rgba.h"

#include <cstring>

void frameToRgba(const Frame& frame, std::uint8_t* rgba) { frameToRgba(frame, framePalette(frame), rgba); }

// Each colour's four bytes are packed once, so a pixel costs one look-up and one four-byte copy.
void frameToRgba(const Frame& frame, const std::array<Rgb, 16>& palette, std::uint8_t* rgba) {
  std::array<std::array<std::uint8_t, 4>, 16> packed{};
  for (std::size_t i = 0; i < palette.size(); ++i) packed[i] = {palette[i].r, palette[i].g, palette[i].b, 255};
  for (const std::uint8_t index : frame.pixels) {
    std::memcpy(rgba, packed[index & 15].data(), 4);
    rgba += 4;
  }
}
