// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/world_window.h"
#include "test_helpers.h"

namespace {

// Draws on an in-memory Screen and checks which pixels are set, where the graphics cursor ends and
// how world coordinates map to pixels. The tests share a fixture that reads the frame back, either
// as single colours, as a count or as an ordered list of pixels. State such as the world window
// and the cursor lives in the Screen and carries over from one call to the next, so a test that
// loops over shapes assigns a new Screen before each drawing that must stand alone.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The defaulted comparison lets EXPECT_EQ compare whole vectors of pixels.
struct Pixel {
  int x;
  int y;
  bool operator==(const Pixel&) const = default;
};

// GoogleTest builds a new fixture for each test, so no pixels, window or cursor leak from one test
// to another.
class RasterTest : public ::testing::Test {
 protected:
  // The leading :: reaches the free helper; without it the lookup would stop at this two-argument
  // member.
  int pixelAt(int x, int y) const { return ::pixelAt(screen.frame, x, y); }
  // Counts whatever is not colour 0, so drawing in colour 0 on a new screen leaves the count at
  // zero.
  int setPixelCount() const { return frameWidth * frameHeight - countOf(screen.frame, 0); }

  // Lists pixels row by row, whatever order they were drawn in, so two drawings can be compared
  // directly.
  std::vector<Pixel> setPixels() const {
    std::vector<Pixel> pixels;
    for (int y = 0; y < frameHeight; ++y) {
      for (int x = 0; x < frameWidth; ++x) {
        if (pixelAt(x, y) != 0) pixels.push_back({x, y});
      }
    }
    return pixels;
  }

  // Counts the set pixels among the eight around p. Each comparison adds 0 or 1, and the pixel
  // itself is left out.
  int setNeighbours(Pixel p) const {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) count += (dx != 0 || dy != 0) && pixelAt(p.x + dx, p.y + dy) != 0;
    }
    return count;
  }

  Screen screen;
};

TEST_F(RasterTest, WorldWindowMapsCornersAndOrigin) {
  // The mode-1 window of the base triple: the origin sits on pixel (149, 443).
  const double scale = 8.0 / 420;
  struct Case {
    double x;
    double y;
    double column;
    double row;
  };
  // World y grows upwards while rows grow downwards. At 420 / 8 = 52.5 pixels per unit, the point
  // (2, 4) lies 105 columns right of the origin and 210 rows above it.
  const Case cases[] = {
      {0, 0, 149, 443},
      {-149 * scale, 443 * scale, 0, 0},
      {490 * scale, -36 * scale, 639, 479},
      {-149 * scale, -36 * scale, 0, 479},
      {2, 4, 149 + 105, 443 - 210},
  };
  // Opposite corners given in either order must yield the same mapping, not a mirrored one.
  for (const bool swapped : {false, true}) {
    if (swapped) {
      setWorldWindow(screen, 490 * scale, -36 * scale, -149 * scale, 443 * scale);
    } else {
      setWorldWindow(screen, -149 * scale, 443 * scale, 490 * scale, -36 * scale);
    }
    for (const Case& c : cases) {
      const PixelPoint pixel = worldToPixel(screen.window, c.x, c.y);
      EXPECT_EQ(pixel.x, c.column) << "(" << c.x << ", " << c.y << ") swapped " << swapped;
      EXPECT_EQ(pixel.y, c.row) << "(" << c.x << ", " << c.y << ") swapped " << swapped;
    }
    EXPECT_DOUBLE_EQ(worldToPixelScaleX(screen.window), 1 / scale);
  }
}

TEST_F(RasterTest, WithoutWindowCoordinatesArePixelsRounded) {
  // Halves round away from zero: rounding to even would give 2 and -2 here.
  EXPECT_EQ(worldToPixel(screen.window, 2.5, -2.5).x, 3);
  EXPECT_EQ(worldToPixel(screen.window, 2.5, -2.5).y, -3);
  EXPECT_EQ(worldToPixel(screen.window, 10.4, 7.6).x, 10);
  EXPECT_EQ(worldToPixel(screen.window, 10.4, 7.6).y, 8);
  EXPECT_EQ(worldToPixelScaleX(screen.window), 1);
}

TEST_F(RasterTest, ClearScreenKeepsTheWorldWindow) {
  setWorldWindow(screen, 0, 0, 1278, 958);
  clearScreen(screen);
  // The window spans 1278 units over 639 pixel steps, so 100 maps to 50; had the clear dropped the
  // window, it would stay 100.
  EXPECT_EQ(worldToPixel(screen.window, 100, 100).x, 50);
}

TEST_F(RasterTest, SetPixelAndPixelColourMoveTheCursorEvenOutside) {
  setPixel(screen, 10, 20, -1);
  EXPECT_EQ(pixelAt(10, 20), 15);
  EXPECT_EQ(pixelColour(screen, 10, 20), 15);
  EXPECT_EQ(graphicsCursorX(screen), 10);
  setPixel(screen, -5, 20, 3);
  EXPECT_EQ(graphicsCursorX(screen), -5);
  EXPECT_EQ(pixelColour(screen, 700, 20), -1);
  EXPECT_EQ(graphicsCursorX(screen), 700);
  // Row 480 is the first one below the frame, so this checks the exact edge.
  EXPECT_EQ(pixelColour(screen, 639, 480), -1);
  EXPECT_EQ(setPixelCount(), 1);
}

TEST_F(RasterTest, LinesSetBothEndsAndOnePixelPerMajorStep) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {10, 10, 100, 10}, {10, 10, 10, 100}, {10, 10, 100, 37}, {10, 10, 37, 100},
      {100, 50, 10, 20}, {5, 400, 300, 3},  {50, 50, 50, 50},  {0, 0, 639, 479},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " + std::to_string(c.x2) + "," + std::to_string(c.y2);
    screen = Screen();
    drawLine(screen, c.x1, c.y1, c.x2, c.y2, 7);
    EXPECT_EQ(pixelAt(c.x1, c.y1), 7) << name;
    EXPECT_EQ(pixelAt(c.x2, c.y2), 7) << name;
    // The longer axis decides the count: from (10,10) to (100,37) it is 90 steps and so 91 pixels,
    // and a line onto its own start sets one.
    EXPECT_EQ(setPixelCount(), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1) << name;
    EXPECT_EQ(graphicsCursorX(screen), c.x2) << name;
    const std::vector<Pixel> forward = setPixels();
    screen = Screen();
    drawLine(screen, c.x2, c.y2, c.x1, c.y1, 7);
    // Where a line passes halfway between two pixels, the choice must not depend on the direction
    // of drawing.
    EXPECT_EQ(setPixels(), forward) << name << " drawn backwards";
  }
}

TEST_F(RasterTest, ClippingKeepsThePixelsOfTheUnclippedLine) {
  // The same line shifted by whole pixels must set the same pixels where both are visible.
  struct Case {
    int x1, y1, x2, y2, shiftX, shiftY;
  };
  const Case cases[] = {
      {-300, 10, 300, 130, 320, 0},
      {100, -250, 160, 200, 0, 260},
      {-1000, -700, 1200, 900, 0, 0},
  };
  for (const Case& c : cases) {
    screen = Screen();
    drawLine(screen, c.x1 + c.shiftX, c.y1 + c.shiftY, c.x2 + c.shiftX, c.y2 + c.shiftY, 9);
    std::vector<Pixel> expected;
    for (const Pixel& p : setPixels()) {
      // Moves each pixel back by the shift and drops those that leave the frame. With a shift of
      // 320, column 320 returns to column 0 and the columns left of it fall away.
      const Pixel back{p.x - c.shiftX, p.y - c.shiftY};
      if (back.x >= 0 && back.x < frameWidth && back.y >= 0 && back.y < frameHeight) expected.push_back(back);
    }
    screen = Screen();
    drawLine(screen, c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(setPixels(), expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST_F(RasterTest, HugeLinesDrawOnlyTheirVisiblePart) {
  struct Case {
    double x1, y1, x2, y2;
    // True for a line along a row, false for one along a column; the next field is the number of
    // that row or column.
    bool row;
    int line;
  };
  // The first line climbs 2 rows over 2e15 columns, so it stays on row 4 across the frame. In the
  // last, the difference of the two ends overflows to infinity although both ends are finite.
  const Case cases[] = {
      {-1e15, 3, 1e15, 5, true, 4},
      {-1e300, 240, 1e300, 240, true, 240},
      {320, 1e300, 320, -1e300, false, 320},
      {-std::numeric_limits<double>::max(), 7, std::numeric_limits<double>::max(), 7, true, 7},
  };
  for (const Case& c : cases) {
    screen = Screen();
    drawLine(screen, c.x1, c.y1, c.x2, c.y2, 2);
    const int length = c.row ? frameWidth : frameHeight;
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(c.row ? pixelAt(i, c.line) : pixelAt(c.line, i), 2) << c.x1 << " to " << c.x2 << " at " << i;
    }
    // With the whole row or column already found set, an equal count proves that nothing else was
    // drawn.
    EXPECT_EQ(setPixelCount(), length);
    EXPECT_EQ(graphicsCursorX(screen), c.x2);
  }
}

TEST_F(RasterTest, NonFiniteCoordinatesDrawNothing) {
  struct Case {
    const char* name;
    void (*draw)(Screen& s);
  };
  const Case cases[] = {
      {"line from NaN", [](Screen& s) { drawLine(s, nan, 10, 100, 100, 15); }},
      {"line to inf", [](Screen& s) { drawLine(s, 10, 10, inf, 100, 15); }},
      {"line to -inf", [](Screen& s) { drawLine(s, 10, 10, 100, -inf, 15); }},
      {"line from a NaN cursor",
       [](Screen& s) {
         // Colour 0 leaves no mark, so this only puts the cursor at NaN for the line that follows.
         setPixel(s, nan, 5, 0);
         drawLineFromCursor(s, 100, 100, 15);
       }},
      {"box with inf", [](Screen& s) { drawBox(s, 10, 10, inf, 100, 15); }},
      {"pixel at NaN", [](Screen& s) { setPixel(s, nan, nan, 15); }},
      {"circle at NaN", [](Screen& s) { drawCircle(s, nan, 100, 10, 15); }},
      {"circle of radius inf", [](Screen& s) { drawCircle(s, 320, 240, inf, 15); }},
      {"circle of radius NaN", [](Screen& s) { drawCircle(s, 320, 240, nan, 15); }},
      {"fill at NaN", [](Screen& s) { fillArea(s, nan, 0, 15, 4); }},
      {"line in an empty window",
       [](Screen& s) {
         // Both corners coincide, so the window has no width or height to scale by.
         setWorldWindow(s, 1, 1, 1, 1);
         drawLine(s, 0, 0, 5, 5, 15);
       }},
  };
  for (const Case& c : cases) {
    screen = Screen();
    c.draw(screen);
    EXPECT_EQ(setPixelCount(), 0) << c.name;
  }
}

TEST_F(RasterTest, LineFromCursorAndBoxLeaveTheCursorOnTheSecondPoint) {
  // Places the cursor without leaving a visible pixel.
  setPixel(screen, 20, 30, 0);
  drawLineFromCursor(screen, 60, 30, 5);
  EXPECT_EQ(pixelAt(20, 30), 5);
  EXPECT_EQ(graphicsCursorX(screen), 60);
  drawLineFromCursor(screen, 60, 90, 5);
  EXPECT_EQ(pixelAt(60, 90), 5);
  // Columns 20 to 60 make 41 pixels; the second line adds rows 31 to 90, as its start is already
  // set.
  EXPECT_EQ(setPixelCount(), 41 + 60);

  screen = Screen();
  drawBox(screen, 200, 150, 100, 100, 12);
  EXPECT_EQ(graphicsCursorX(screen), 100);
  // The top and bottom sides take 101 pixels each, and the left and right ones add the 49 rows
  // between them.
  EXPECT_EQ(setPixelCount(), 2 * 101 + 2 * 49);
  for (const Pixel corner : {Pixel{100, 100}, Pixel{200, 100}, Pixel{100, 150}, Pixel{200, 150}}) {
    EXPECT_EQ(pixelAt(corner.x, corner.y), 12);
  }
  EXPECT_EQ(pixelAt(150, 125), 0);
}

TEST_F(RasterTest, CirclesAreSymmetricClosedRingsOfTheirRadius) {
  const int cx = 320;
  const int cy = 240;
  std::vector<int> radii;
  for (int radius = 0; radius <= 80; ++radius) radii.push_back(radius);
  // Radius 239 is the largest here and still fits, reaching from row 1 to row 479.
  radii.insert(radii.end(), {127, 200, 239});
  for (const int radius : radii) {
    screen = Screen();
    drawCircle(screen, cx, cy, radius, 14);
    EXPECT_EQ(graphicsCursorX(screen), cx);
    EXPECT_EQ(pixelAt(cx + radius, cy), 14) << "radius " << radius;
    EXPECT_EQ(pixelAt(cx, cy - radius), 14) << "radius " << radius;
    for (const Pixel& p : setPixels()) {
      const int dx = p.x - cx;
      const int dy = p.y - cy;
      ASSERT_LT(std::abs(std::hypot(dx, dy) - radius), 1.0) << "radius " << radius;
      // Two reflections and the swap of the axes, asked of each set pixel, together cover all
      // eight octants.
      for (const Pixel mirror : {Pixel{-dx, dy}, Pixel{dx, -dy}, Pixel{dy, dx}}) {
        ASSERT_EQ(pixelAt(cx + mirror.x, cy + mirror.y), 14) << "radius " << radius << " at " << dx << "," << dy;
      }
      // A radius of 0 gives a single pixel, which has no neighbours.
      if (radius > 0) {
        ASSERT_GE(setNeighbours(p), 2) << "gap in the ring of radius " << radius << " at " << dx << "," << dy;
      }
    }
  }
}

TEST_F(RasterTest, CircleRadiusIsInWorldXUnits) {
  setWorldWindow(screen, 0, 0, 1278, 958);
  // Two units make a pixel, so the centre lands on (320, 240) and the radius of 40 becomes 20
  // pixels.
  drawCircle(screen, 640, 478, 40, 6);
  EXPECT_EQ(graphicsCursorX(screen), 320);
  EXPECT_EQ(pixelAt(340, 240), 6);
  EXPECT_EQ(pixelAt(320, 220), 6);
  EXPECT_EQ(pixelAt(300, 240), 6);
  EXPECT_EQ(pixelAt(320, 240), 0);
}

TEST_F(RasterTest, HugeCirclesDrawOnlyWhatCrossesTheFrame) {
  // The top of the ring touches row 240. At 320 columns from the centre it has dropped only about
  // 5e-8 of a row, so it fills that row alone.
  drawCircle(screen, 320, 240 + 1e12, 1e12, 3);
  for (int x = 0; x < frameWidth; ++x) ASSERT_EQ(pixelAt(x, 240), 3) << x;
  EXPECT_EQ(setPixelCount(), frameWidth);

  screen = Screen();
  // These three may share a screen, since none may set a pixel: their rings pass far outside the
  // frame. Squaring 1e300 would overflow a double.
  drawCircle(screen, 320, 240, 1e12, 3);
  drawCircle(screen, 320, 240, 1e300, 3);
  drawCircle(screen, 1e300, -1e300, 1e300, 3);
  EXPECT_EQ(setPixelCount(), 0);
}

}  // namespace
