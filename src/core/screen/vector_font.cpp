// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/vector_font.h"

#include "screen/font_data.h"
#include "screen/screen.h"

namespace {

// Fills one table of glyph command strings from the sequential font data, then draws text by
// running the string of each character on the screen.
void loadCodes(GlyphTable& glyphs, ItemReader& items, int from, int to) {
  for (int code = from; code <= to; ++code) {
    glyphs[static_cast<std::size_t>(code - firstGlyphCode)] = readItem(items);
    readItem(items);  // the label, which names the glyph for whoever edits the data
  }
}

}  // namespace

const GlyphTable& loadGlyphs() {
  static const GlyphTable glyphs = [] {
    GlyphTable loaded;
    ItemReader items = fontItems();
    // Each call reads on from where the last one stopped, so these ranges must keep the order of
    // the data.
    loadCodes(loaded, items, ' ', ' ');
    loadCodes(loaded, items, '*', '>');
    loadCodes(loaded, items, 'a', 'z');
    return loaded;
  }();
  return glyphs;
}

void drawText(Screen& screen, std::string_view text, int colour) {
  const GlyphTable& glyphs = loadGlyphs();
  for (const char character : text) {
    // Bytes above 127 stay positive here and fail the range check below.
    int code = static_cast<unsigned char>(character);
    // Capitals take the small letters' glyphs: 'A', 65, becomes 97, which is entry 65.
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code < firstGlyphCode || code > lastGlyphCode) continue;
    screen.drawingColour = lowColourBits(colour);
    drawCommands(screen, glyphs[static_cast<std::size_t>(code - firstGlyphCode)]);
  }
}
