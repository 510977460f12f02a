// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Fills the glyph table from the built-in font data.
void loadGlyphs();
// Draws a text with the stroke font from the graphics cursor, at the current drawing scale.
void drawText(std::string_view text, double colour);
