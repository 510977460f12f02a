// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The 8 x 16 shapes of the 256 code page 437 characters; bit 7 of a row byte is the leftmost pixel.
// The definition, glyph_bitmaps.cpp, is written from two fonts by tools/make_glyphs.cpp (make glyphs).
extern const std::uint8_t glyphBitmaps[256][16];
