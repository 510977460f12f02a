// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screen/screen.h"
#include "screen/vector_font.h"

namespace {

// Set pixels relative to the glyph's start, in units at scale 4; y grows downward.
struct Box {
  // Both ends are inclusive, so left 0 and right 3 span four pixels.
  int left;
  int right;
  int top;
  int bottom;
  bool operator==(const Box&) const = default;
};

// An empty optional means nothing visible was drawn, which differs from Box{0, 0, 0, 0}, the
// single pixel of the full stop.
constexpr std::optional<Box> noPixels;

struct Glyph {
  char character;
  // Independent of the box: the blank and the comma move the cursor without leaving a visible
  // pixel.
  int advance;
  std::optional<Box> box;
};

// The letters and digits rise 6 units and span 3 ("m", "t", "v" to "z" span 4; "i", "l", "1" less);
// "q" reaches 1 below the base line, "t" 1 left of the start.
constexpr Glyph glyphTable[] = {
    {' ', 6, noPixels},          {'*', 7, Box{0, 4, -6, 0}},  {'+', 7, Box{0, 4, -5, -1}}, {',', 3, noPixels},
    {'-', 7, Box{0, 4, -3, -3}}, {'.', 3, Box{0, 0, 0, 0}},   {'/', 7, Box{0, 4, -6, 0}},  {'0', 6, Box{0, 3, -6, 0}},
    {'1', 6, Box{0, 2, -6, 0}},  {'2', 6, Box{0, 3, -6, 0}},  {'3', 6, Box{0, 3, -6, 0}},  {'4', 6, Box{0, 3, -6, 0}},
    {'5', 6, Box{0, 3, -6, 0}},  {'6', 6, Box{0, 3, -6, 0}},  {'7', 6, Box{0, 3, -6, 0}},  {'8', 6, Box{0, 3, -6, 0}},
    {'9', 6, Box{0, 3, -6, 0}},  {':', 0, noPixels},          {';', 0, noPixels},          {'<', 6, Box{0, 3, -6, 0}},
    {'=', 0, noPixels},          {'>', 6, Box{0, 3, -6, 0}},  {'a', 6, Box{0, 3, -6, 0}},  {'b', 6, Box{0, 3, -6, 0}},
    {'c', 6, Box{0, 3, -6, 0}},  {'d', 6, Box{0, 3, -6, 0}},  {'e', 6, Box{0, 3, -6, 0}},  {'f', 6, Box{0, 3, -6, 0}},
    {'g', 6, Box{0, 3, -6, 0}},  {'h', 6, Box{0, 3, -6, 0}},  {'i', 3, Box{0, 0, -6, 0}},  {'j', 6, Box{0, 3, -6, 0}},
    {'k', 6, Box{0, 3, -6, 0}},  {'l', 5, Box{0, 2, -6, 0}},  {'m', 7, Box{0, 4, -6, 0}},  {'n', 6, Box{0, 3, -6, 0}},
    {'o', 6, Box{0, 3, -6, 0}},  {'p', 6, Box{0, 3, -6, 0}},  {'q', 6, Box{0, 3, -6, 1}},  {'r', 6, Box{0, 3, -6, 0}},
    {'s', 6, Box{0, 3, -6, 0}},  {'t', 5, Box{-1, 3, -6, 0}}, {'u', 6, Box{0, 3, -6, 0}},  {'v', 7, Box{0, 4, -6, 0}},
    {'w', 7, Box{0, 4, -6, 0}},  {'x', 7, Box{0, 4, -6, 0}},  {'y', 7, Box{0, 4, -6, 0}},  {'z', 7, Box{0, 4, -6, 0}},
};

// Far enough from the top and left edges for boxes that reach 6 up or 1 to the left.
constexpr int startX = 200;
constexpr int startY = 200;

// Replacing the whole Screen drops the pixels, scale and colour left by the glyph before. The
// setPixel call then puts the graphics cursor at the start, and its colour 0 keeps that point out
// of setPixelBox.
void startAtTestPoint(Screen& screen) {
  screen = Screen();
  loadGlyphs();
  setPixel(screen, startX, startY, 0);
}

// Finds the smallest box around all non-zero pixels of the frame, so stray drawing far from the
// glyph shows up too. Anything drawn in colour 0 goes unseen.
std::optional<Box> setPixelBox(const Screen& screen) {
  std::optional<Box> box;
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      if (screen.frame.pixels[static_cast<std::size_t>(y * frameWidth + x)] == 0) continue;
      const Box pixel{x - startX, x - startX, y - startY, y - startY};
      // Widens the box to take in the new pixel: Box{0, 0, -6, -6} and a pixel at 3, 0 give Box{0,
      // 3, -6, 0}.
      box = box ? Box{std::min(box->left, pixel.left), std::max(box->right, pixel.right), std::min(box->top, pixel.top),
                      std::max(box->bottom, pixel.bottom)}
                : pixel;
    }
  }
  return box;
}

TEST(VectorFontTest, EveryGlyphHasItsAdvanceAndExtent) {
  Screen screen;
  for (const Glyph& glyph : glyphTable) {
    SCOPED_TRACE(std::string("glyph '") + glyph.character + "'");
    startAtTestPoint(screen);
    drawText(screen, std::string(1, glyph.character), 15);
    // A copy is needed because the capital is drawn on the same screen after a reset.
    const Frame drawn = screen.frame;
    EXPECT_EQ(screen.graphicsCursor.x, startX + glyph.advance);
    EXPECT_EQ(screen.graphicsCursor.y, startY);
    EXPECT_EQ(setPixelBox(screen), glyph.box);

    if (glyph.character >= 'a' && glyph.character <= 'z') {
      startAtTestPoint(screen);
      drawText(screen, std::string(1, static_cast<char>(glyph.character - 'a' + 'A')), 15);
      EXPECT_EQ(screen.frame.pixels, drawn.pixels) << "the capital draws another shape";
    }
  }
}

// Capitals are accepted before the search because the table lists letters in lower case only,
// though their capitals draw as well.
bool inGlyphTable(int code) {
  if (code >= 'A' && code <= 'Z') return true;
  for (const Glyph& glyph : glyphTable) {
    if (glyph.character == code) return true;
  }
  return false;
}

TEST(VectorFontTest, CharactersWithoutAGlyphDrawNothingAndStay) {
  Screen screen;
  for (int code = 0; code < 256; ++code) {
    if (inGlyphTable(code)) continue;
    SCOPED_TRACE("code " + std::to_string(code));
    startAtTestPoint(screen);
    // The count-and-character constructor keeps code 0 as a string of length 1, so that code is
    // really passed on.
    drawText(screen, std::string(1, static_cast<char>(code)), 15);
    EXPECT_EQ(setPixelBox(screen), noPixels);
    EXPECT_EQ(screen.graphicsCursor.x, startX);
    EXPECT_EQ(screen.graphicsCursor.y, startY);
  }
}

TEST(VectorFontTest, TextRunsGlyphAfterGlyphAtTheCurrentScale) {
  Screen screen;
  startAtTestPoint(screen);
  drawCommands(screen, "s48");
  drawText(screen, "quolvane", 3);
  // The advances of the eight letters add up to 6 + 6 + 6 + 5 + 7 + 6 + 6 + 6 = 48 units. Scale 48
  // is 12 times the table's scale 4, so the cursor moves 48 * 12 = 576.
  EXPECT_EQ(screen.graphicsCursor.x, startX + 576);
  EXPECT_EQ(screen.drawingScale, 48);
  EXPECT_EQ(screen.drawingColour, 3);

  // The letter is drawn in colour 9 first; the blank after it leaves colour 0 behind.
  drawText(screen, "a ", 9);
  EXPECT_EQ(screen.drawingColour, 0) << "the blank's glyph sets colour 0";
  // Empty text does not even set the colour it is given, so the 0 from the blank remains.
  drawText(screen, "", 9);
  EXPECT_EQ(screen.drawingColour, 0);
  // Only "a " has moved the cursor since the last check: 6 + 6 units, each 12 pixels wide at this
  // scale.
  EXPECT_EQ(screen.graphicsCursor.x, startX + 576 + 12 * 12);
}

}  // namespace
