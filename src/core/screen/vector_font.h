// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

struct Screen;

inline constexpr int firstGlyphCode = 32;
inline constexpr int lastGlyphCode = 122;

// The command string of each code from 32 to 122; codes without a glyph have an empty one.
using GlyphTable = std::array<std::string_view, lastGlyphCode - firstGlyphCode + 1>;

// The glyph table, filled from the built-in font data the first time it is asked for.
const GlyphTable& loadGlyphs();
// Draws a text with the stroke font from the graphics cursor, at the current drawing scale.
void drawText(Screen& screen, std::string_view text, int colour);
