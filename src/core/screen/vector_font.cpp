// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/vector_font.h"

#include <array>

#include "screen/font_data.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

constexpr int firstCode = 32;
constexpr int lastCode = 122;

std::array<std::string_view, lastCode - firstCode + 1> glyphs;

void loadCodes(ItemReader& items, int from, int to) {
  for (int code = from; code <= to; ++code) {
    glyphs[code - firstCode] = readItem(items);
    readItem(items);  // the label, which names the glyph for whoever edits the data
  }
}

}  // namespace

void loadGlyphs() {
  ItemReader items = fontItems();
  loadCodes(items, ' ', ' ');
  loadCodes(items, '*', '>');
  loadCodes(items, 'a', 'z');
}

void drawText(std::string_view text, double colour) {
  for (const char character : text) {
    int code = static_cast<unsigned char>(character);
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code < firstCode || code > lastCode) continue;
    surface().drawingColour = lowColourBits(colour);
    drawCommands(glyphs[code - firstCode]);
  }
}
