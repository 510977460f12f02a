// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/palette.h"

namespace {

// clang-format off
constexpr std::array<Rgb, 16> standardColours{{
    {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};
// clang-format on

// Found by a search from the old paper colours: A (10), D (12) and S (15) lie 20 apart in lightness,
// so a grey copy keeps them apart; every line stands at least 3 : 1 on the paper, 8 (the axes and the
// fills) lightest of them; and the colours of one picture stay 20 apart in CIE76 for protan, deutan
// and tritan eyes.
constexpr std::array<Rgb, 16> paperColours{{
    {255, 255, 255},  // black: the paper
    {150, 170, 255},  // blue: pale blue, a fill
    {51, 167, 73},    // green: green
    {90, 190, 190},   // cyan: pale cyan
    {198, 79, 25},    // red: brick red
    {215, 130, 215},  // magenta: pale magenta
    {240, 170, 80},   // brown: pale orange
    {66, 65, 59},     // light grey: dark grey
    {188, 133, 126},  // dark grey: pale rose
    {0, 0, 190},      // light blue: dark blue
    {0, 67, 0},       // light green: dark green
    {30, 113, 164},   // light cyan: dark cyan
    {131, 94, 119},   // light red: mauve
    {150, 0, 150},    // light magenta: purple
    {170, 100, 0},    // yellow: dark amber
    {0, 0, 0},        // white: black
}};

// Found by a search from Okabe and Ito's colours on black: every line and text stands at least 3 : 1
// on the background, and the colours of one picture stay 20 apart in CIE76 for protan, deutan and
// tritan eyes.
constexpr std::array<Rgb, 16> contrastColours{{
    {0, 0, 0},        // black
    {0, 99, 159},     // blue
    {210, 217, 52},   // green: yellow
    {86, 180, 233},   // cyan: sky blue
    {205, 122, 169},  // red: reddish purple
    {204, 121, 167},  // magenta: reddish purple
    {230, 159, 0},    // brown: orange
    {222, 175, 175},  // light grey: pale pink
    {100, 104, 106},  // dark grey: grey
    {119, 140, 254},  // light blue
    {28, 159, 107},   // light green: bluish green
    {95, 193, 249},   // light cyan: sky blue
    {213, 94, 0},     // light red: vermilion
    {255, 85, 255},   // light magenta
    {255, 255, 85},   // yellow
    {255, 255, 255},  // white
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

std::array<Rgb, 16> contrastPalette() { return contrastColours; }

std::array<Rgb, 16> paletteOf(PaletteName name, const Frame& frame) {
  switch (name) {
    case PaletteName::contrast: return contrastColours;
    case PaletteName::paper: return paperColours;
    case PaletteName::screen: break;
  }
  return framePalette(frame);
}
