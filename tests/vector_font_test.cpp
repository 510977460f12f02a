#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screen/screen.h"
#include "screen/surface_state.h"
#include "screen/vector_font.h"

namespace {

// Set pixels relative to the glyph's start, in units at scale 4; y grows downward.
struct Box {
  int left;
  int right;
  int top;
  int bottom;
  bool operator==(const Box&) const = default;
};

constexpr std::optional<Box> noPixels;

struct Glyph {
  char character;
  const char* commands;
  int advance;
  std::optional<Box> box;
};

// The letters and digits rise 6 units and span 3 ("m", "t", "v" to "z" span 4; "i", "l", "1" less);
// "q" reaches 1 below the base line, "t" 1 left of the start.
constexpr Glyph glyphTable[] = {
    {' ', "c0br6", 6, noPixels},
    {'*', "e2u2h2bd3r4bu3g2bd2f2br3", 7, Box{0, 4, -6, 0}},
    {'+', "bu3r4bh2d4bd1br5", 7, Box{0, 4, -5, -1}},
    {',', "br3", 3, noPixels},
    {'-', "bu3r4bd3br3", 7, Box{0, 4, -3, -3}},
    {'.', "r0br3", 3, Box{0, 0, 0, 0}},
    {'/', "e1u1e2u1e1bd6br3", 7, Box{0, 4, -6, 0}},
    {'0', "br1h1u4e1r1f1d4g1l1br5", 6, Box{0, 3, -6, 0}},
    {'1', "bu4e2d6br4", 6, Box{0, 2, -6, 0}},
    {'2', "bu6r2f1d1g3d1r3br3", 6, Box{0, 3, -6, 0}},
    {'3', "bu6r3g3r2f1d1g1l2br6", 6, Box{0, 3, -6, 0}},
    {'4', "br2u4bu2bl2d4r3bd2br3", 6, Box{0, 3, -6, 0}},
    {'5', "br3bu6l3d3r2f1d1g1l2br6", 6, Box{0, 3, -6, 0}},
    {'6', "br3bu6l2g1d4f1r1e1u1h1l2bd3br6", 6, Box{0, 3, -6, 0}},
    {'7', "bu5u1r3d2g2d2br5", 6, Box{0, 3, -6, 0}},
    {'8', "br1h1u1e1h1u1e1r1f1d1g1l1br1f1d1g1l1br5", 6, Box{0, 3, -6, 0}},
    {'9', "r2e1u4h1l1g1d1f1r2bd3br3", 6, Box{0, 3, -6, 0}},
    {':', "", 0, noPixels},
    {';', "", 0, noPixels},
    {'<', "bu3ne3nf3bd3br6", 6, Box{0, 3, -6, 0}},
    {'=', "", 0, noPixels},
    {'>', "e3h3bd6br6", 6, Box{0, 3, -6, 0}},
    {'a', "u5e1r1f1d3nl3d2br3", 6, Box{0, 3, -6, 0}},
    {'b', "u6r2f1d1g1l2br2f1d1g1l2br6", 6, Box{0, 3, -6, 0}},
    {'c', "bu5br3h1l1g1d4f1r1e1bd1br3", 6, Box{0, 3, -6, 0}},
    {'d', "u6r2f1d4g1l2br6", 6, Box{0, 3, -6, 0}},
    {'e', "bu3r3bu3l3d6r3br3", 6, Box{0, 3, -6, 0}},
    {'f', "u6r3bd3l3bd3br6", 6, Box{0, 3, -6, 0}},
    {'g', "bu5br3h1l1g1d4f1r1e1u2l1bd3br4", 6, Box{0, 3, -6, 0}},
    {'h', "u6br3d3bl3r3d3br3", 6, Box{0, 3, -6, 0}},
    {'i', "u6bd6br3", 3, Box{0, 0, -6, 0}},
    {'j', "bu2d1f1r1e1u5l3bd6br6", 6, Box{0, 3, -6, 0}},
    {'k', "u6bd3e3bg3f3br3", 6, Box{0, 3, -6, 0}},
    {'l', "bu6d6r2br3", 5, Box{0, 2, -6, 0}},
    {'m', "u6f2e2d6br3", 7, Box{0, 4, -6, 0}},
    {'n', "u6f3bu3d6br3", 6, Box{0, 3, -6, 0}},
    {'o', "br1h1u4e1r1f1d4g1l1br5", 6, Box{0, 3, -6, 0}},
    {'p', "u6r2f1d1g1l2bd3br6", 6, Box{0, 3, -6, 0}},
    {'q', "br1h1u4e1r1f1d4g1l1br1f1bu1br3", 6, Box{0, 3, -6, 1}},
    {'r', "u6r2f1d1g1l2f3br3", 6, Box{0, 3, -6, 0}},
    {'s', "bu5br3h1l1g1d1f1r1f1d1g1l1h1bd1br6", 6, Box{0, 3, -6, 0}},
    {'t', "bu6l1r4bl2d6br4", 5, Box{-1, 3, -6, 0}},
    {'u', "bu6d5f1r1e1u5bd6br3", 6, Box{0, 3, -6, 0}},
    {'v', "bu6d4f2e2u4bd6br3", 7, Box{0, 4, -6, 0}},
    {'w', "bu6d6e2f2u6bd6br3", 7, Box{0, 4, -6, 0}},
    {'x', "u1e4u1bl4d1f4d1br3", 7, Box{0, 4, -6, 0}},
    {'y', "br2u2h2u2br4d2g2bd2br5", 7, Box{0, 4, -6, 0}},
    {'z', "bu6r4d1g4d1r4br3", 7, Box{0, 4, -6, 0}},
};

constexpr int startX = 200;
constexpr int startY = 200;

void startAtTestPoint() {
  openGraphicsScreen();
  loadGlyphs();
  setPixel(startX, startY, 0);
}

std::optional<Box> setPixelBox() {
  std::optional<Box> box;
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      if (screenFrame().pixels[static_cast<std::size_t>(y * frameWidth + x)] == 0) continue;
      const Box pixel{x - startX, x - startX, y - startY, y - startY};
      box = box ? Box{std::min(box->left, pixel.left), std::max(box->right, pixel.right), std::min(box->top, pixel.top),
                      std::max(box->bottom, pixel.bottom)}
                : pixel;
    }
  }
  return box;
}

TEST(VectorFontTest, EveryGlyphDrawsItsTableStringWithItsAdvanceAndExtent) {
  for (const Glyph& glyph : glyphTable) {
    SCOPED_TRACE(std::string("glyph '") + glyph.character + "'");
    startAtTestPoint();
    drawText(std::string(1, glyph.character), 15);
    const Frame drawn = screenFrame();
    EXPECT_EQ(surface().cursorX, startX + glyph.advance);
    EXPECT_EQ(surface().cursorY, startY);
    EXPECT_EQ(setPixelBox(), glyph.box);

    startAtTestPoint();
    drawCommands("c15");
    drawCommands(glyph.commands);
    EXPECT_EQ(screenFrame().pixels, drawn.pixels) << "the loaded glyph differs from " << glyph.commands;

    if (glyph.character >= 'a' && glyph.character <= 'z') {
      startAtTestPoint();
      drawText(std::string(1, static_cast<char>(glyph.character - 'a' + 'A')), 15);
      EXPECT_EQ(screenFrame().pixels, drawn.pixels) << "the capital draws another shape";
    }
  }
}

bool inGlyphTable(int code) {
  if (code >= 'A' && code <= 'Z') return true;
  for (const Glyph& glyph : glyphTable) {
    if (glyph.character == code) return true;
  }
  return false;
}

TEST(VectorFontTest, CharactersWithoutAGlyphDrawNothingAndStay) {
  for (int code = 0; code < 256; ++code) {
    if (inGlyphTable(code)) continue;
    SCOPED_TRACE("code " + std::to_string(code));
    startAtTestPoint();
    drawText(std::string(1, static_cast<char>(code)), 15);
    EXPECT_EQ(setPixelBox(), noPixels);
    EXPECT_EQ(surface().cursorX, startX);
    EXPECT_EQ(surface().cursorY, startY);
  }
}

TEST(VectorFontTest, TextRunsGlyphAfterGlyphAtTheCurrentScale) {
  startAtTestPoint();
  drawCommands("s48");
  drawText("quolvane", 3);
  EXPECT_EQ(surface().cursorX, startX + 576);
  EXPECT_EQ(surface().drawingScale, 48);
  EXPECT_EQ(surface().drawingColour, 3);

  drawText("a ", 9);
  EXPECT_EQ(surface().drawingColour, 0) << "the blank's glyph sets colour 0";
  drawText("", 9);
  EXPECT_EQ(surface().drawingColour, 0);
  EXPECT_EQ(surface().cursorX, startX + 576 + 12 * 12);
}

}  // namespace
