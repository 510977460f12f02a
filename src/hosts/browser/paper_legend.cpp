// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <emscripten/emscripten.h>

#include <cstddef>

#include "notation/sequence_colours.h"
#include "screen/palette.h"

// The printed legend's colour of a letter, A, S or D, or E for the base triple, in the paper palette
// as 0xRRGGBB.
extern "C" EMSCRIPTEN_KEEPALIVE int quolvane_paperColour(char letter) {
  const Rgb colour = paperPalette()[static_cast<std::size_t>(letterColour(letter))];
  return colour.r << 16 | colour.g << 8 | colour.b;
}
