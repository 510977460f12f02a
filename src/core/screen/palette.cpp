// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/palette.h"

namespace {

constexpr std::array<Rgb, 16> standardColours{{
    {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

constexpr std::array<Rgb, 16> paperColours{{
    {255, 255, 255},  // black: the paper
    {150, 170, 255},  // blue: pale blue, a fill
    {100, 195, 100},  // green: pale green
    {90, 190, 190},   // cyan: pale cyan
    {235, 115, 115},  // red: pale red
    {215, 130, 215},  // magenta: pale magenta
    {240, 170, 80},   // brown: pale orange
    {80, 80, 80},     // light grey: dark grey
    {165, 165, 165},  // dark grey: light grey
    {0, 0, 190},      // light blue: dark blue
    {0, 115, 0},      // light green: dark green
    {0, 135, 170},    // light cyan: dark cyan
    {200, 0, 0},      // light red: dark red
    {150, 0, 150},    // light magenta: purple
    {170, 100, 0},    // yellow: dark amber
    {0, 0, 0},        // white: black
}};

// An EGA entry's bits are rgbRGB: the capitals add 170, the small letters 85.
std::uint8_t egaChannel(int entry, int strongBit, int weakBit) {
  return static_cast<std::uint8_t>(((entry >> strongBit) & 1) * 170 + ((entry >> weakBit) & 1) * 85);
}

}  // namespace

Rgb egaColour(int entry) {
  entry &= 63;
  return {egaChannel(entry, 2, 5), egaChannel(entry, 1, 4), egaChannel(entry, 0, 3)};
}

std::array<Rgb, 16> framePalette(const Frame& frame) {
  std::array<Rgb, 16> palette = standardColours;
  palette[0] = egaColour(frame.background);
  return palette;
}

std::array<Rgb, 16> paperPalette() { return paperColours; }
