// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "screen/frame.h"

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// Entry 0 to 63 of the EGA palette.
Rgb egaColour(int entry);

// The 16 colours as they show now: colour 0 is the frame's background entry.
std::array<Rgb, 16> framePalette(const Frame& frame);

// The colours a frame can be shown in; each keeps the frame's indices.
enum class PaletteName { screen, contrast, paper };

// The 16 colours for print, whatever the frame's background: colour 0 is the white of the paper, and
// each other colour keeps its hue with its contrast to the background kept too, so the bright lines
// and texts of the screen print dark and its dim fills and axes print light.
std::array<Rgb, 16> paperPalette();

// The 16 colours for projectors and weak eyes, whatever the frame's background: colour 0 stays dark,
// every line and text stands at least 3 : 1 against it, and the colours each picture puts side by side
// stay apart for protan, deutan and tritan eyes too.
std::array<Rgb, 16> contrastPalette();

// The frame's 16 colours in the palette `name`.
std::array<Rgb, 16> paletteOf(PaletteName name, const Frame& frame);
