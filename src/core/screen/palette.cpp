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
