// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "screen/frame.h"
#include "screen/screen.h"

namespace {

// A straight run of pixels from (x0, y0) to (x1, y1), both ends included: level, upright or at 45 degrees.
struct Stroke {
  int x0;
  int y0;
  int x1;
  int y1;
  // The value stored in the frame, after any wrapping by the drawing language: the string c18 is
  // expected to paint 2.
  int colour;
};

// One command string, run from the test point, with the pixels it must paint and the place where
// it must leave the cursor.
struct Case {
  const char* commands;
  std::vector<Stroke> strokes;  // painted in order, so a later stroke covers an earlier one
  // A double, because the cursor may travel far off the frame: br2147483647 from 100 ends past the
  // largest 32-bit int.
  double cursorX;
  double cursorY;
};

int sign(int value) { return (value > 0) - (value < 0); }

Frame expectedFrame(const std::vector<Stroke>& strokes) {
  Frame frame;
  for (const Stroke& stroke : strokes) {
    // The longer side gives the number of steps, and both axes then move by one or not at all.
    // That fits only the three allowed directions: a stroke from (0, 0) to (4, 2) would end at (4,
    // 4). Equal ends give 0 steps and still paint one pixel.
    const int steps = std::max(std::abs(stroke.x1 - stroke.x0), std::abs(stroke.y1 - stroke.y0));
    for (int i = 0; i <= steps; ++i) {
      const int x = stroke.x0 + i * sign(stroke.x1 - stroke.x0);
      const int y = stroke.y0 + i * sign(stroke.y1 - stroke.y0);
      // Strokes may run off the frame. Without the check on x, a pixel just past the right edge
      // would land at the start of the next row.
      if (x >= 0 && x < frameWidth && y >= 0 && y < frameHeight) {
        frame.pixels[static_cast<std::size_t>(y * frameWidth + x)] = static_cast<std::uint8_t>(stroke.colour);
      }
    }
  }
  return frame;
}

// Returns an empty text for equal frames, so a test compares it with "" and a failure names the
// pixels. It stops after six differences to keep the message short.
std::string pixelDifferences(const Frame& expected, const Frame& actual) {
  std::ostringstream differences;
  int shown = 0;
  for (std::size_t i = 0; i < expected.pixels.size() && shown < 6; ++i) {
    if (expected.pixels[i] == actual.pixels[i]) continue;
    // The braces widen the pixel to int, since a stream would print a byte as a character.
    differences << " (" << i % frameWidth << "," << i / frameWidth << ") is " << int{actual.pixels[i]} << " not "
                << int{expected.pixels[i]} << ";";
    ++shown;
  }
  return differences.str();
}

class DrawingLanguageTest : public testing::Test {
 protected:
  // Runs before each test; the table test also calls startAtTestPoint itself for every case.
  void SetUp() override { startAtTestPoint(); }

  // A fresh screen with the cursor at pixel (100, 100), scale 4, colour 15.
  void startAtTestPoint() {
    // The new screen comes first, as it would wipe the cursor and colour set after it. Setting the
    // pixel to 0 moves the cursor there and leaves the frame equal to an empty one.
    screen = Screen();
    setPixel(screen, 100, 100, 0);
    drawCommands(screen, "c15");
  }

  Screen screen;
};

// A distance is multiplied by the scale and divided by 4, so s8r2 covers 4 pixels. The prefixes b
// (move without painting) and n (come back afterwards) serve one move only: in br2r2 the second r2
// paints. A comma or blank keeps a prefix, as in "b, r3", but another character drops it, as in
// b3r2. A missing number counts as 1, and scales such as 0, 256 and 999 leave the old one in
// force.
TEST_F(DrawingLanguageTest, CommandStringsSetPixelsAndLeaveTheCursor) {
  // clang-format off
  const Case cases[] = {
      {"u2", {{100, 98, 100, 100, 15}}, 100, 98},
      {"r2d2l2u2", {{100, 100, 102, 100, 15}, {102, 100, 102, 102, 15},
                    {100, 102, 102, 102, 15}, {100, 100, 100, 102, 15}}, 100, 100},
      {"e1f1g1h1", {{100, 100, 101, 99, 15}, {101, 99, 102, 100, 15}, {102, 100, 101, 101, 15}}, 100, 100},
      {"r", {{100, 100, 101, 100, 15}}, 101, 100},
      {"r0", {{100, 100, 100, 100, 15}}, 100, 100},
      {"R2U1", {{100, 100, 102, 100, 15}, {102, 99, 102, 100, 15}}, 102, 99},
      {"Br5R1", {{105, 100, 106, 100, 15}}, 106, 100},
      {"nr3nd3", {{100, 100, 103, 100, 15}, {100, 100, 100, 103, 15}}, 100, 100},
      {"nu2r2", {{100, 98, 100, 100, 15}, {100, 100, 102, 100, 15}}, 102, 100},
      {"br2r2", {{102, 100, 104, 100, 15}}, 104, 100},
      {"bnr5r1", {{100, 100, 101, 100, 15}}, 101, 100},
      {"b, r3", {}, 103, 100},
      {"c4r1c18d1", {{100, 100, 101, 100, 4}, {101, 100, 101, 101, 2}}, 101, 101},
      {"C4R1", {{100, 100, 101, 100, 4}}, 101, 100},
      {"s8r2", {{100, 100, 104, 100, 15}}, 104, 100},
      // 3 x 2 / 4 is 1.5: cut toward zero, to 1 on the way right and to -1 (not -2) on the way back.
      {"s2r3l3", {{100, 100, 101, 100, 15}}, 100, 100},
      {"s3h1", {{100, 100, 100, 100, 15}}, 100, 100},
      {"S48E1", {{100, 100, 112, 88, 15}}, 112, 88},
      {"s0r1s256r1s999r1", {{100, 100, 103, 100, 15}}, 103, 100},
      {"r1,r1;r1 r1", {{100, 100, 104, 100, 15}}, 104, 100},
      {"x5r2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"?r2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"r-2", {{100, 100, 101, 100, 15}}, 101, 100},
      {"r99999999999u1", {{100, 99, 100, 100, 15}}, 100, 99},
      {"cr2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"sr2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"b3r2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"bx1r2", {{100, 100, 102, 100, 15}}, 102, 100},
      {"br2147483647", {}, 100.0 + 2147483647, 100},
      {"s255r2000000000", {{100, 100, 639, 100, 15}}, 100 + 2000000000.0 * 255 / 4, 100},
      {"c7nu3nd3nr3nl3", {{100, 97, 100, 103, 7}, {97, 100, 103, 100, 7}}, 100, 100},
      {"", {}, 100, 100},
  };
  // clang-format on
  for (const Case& testCase : cases) {
    // Colour and scale outlive a string, so without a fresh start one case would change the next.
    startAtTestPoint();
    drawCommands(screen, testCase.commands);
    SCOPED_TRACE(testCase.commands);
    EXPECT_EQ(pixelDifferences(expectedFrame(testCase.strokes), screen.frame), "");
    EXPECT_EQ(screen.graphicsCursor.x, testCase.cursorX);
    EXPECT_EQ(screen.graphicsCursor.y, testCase.cursorY);
  }
}

TEST_F(DrawingLanguageTest, ScaleAndColourOutliveTheStringAndWorldWindowsDoNotApply) {
  drawCommands(screen, "s8c3");
  setWorldWindow(screen, 0, 0, 10, 10);
  // One unit at scale 8 is 1 x 8 / 4 = 2 pixels, from 100 to 102; the window set just before must
  // not stretch it.
  drawCommands(screen, "r1");
  EXPECT_EQ(pixelDifferences(expectedFrame({{100, 100, 102, 100, 3}}), screen.frame), "");
  EXPECT_EQ(screen.graphicsCursor.x, 102);
}

TEST_F(DrawingLanguageTest, CursorAtNanDrawsNothing) {
  screen.graphicsCursor.x = std::numeric_limits<double>::quiet_NaN();
  drawCommands(screen, "r5d5nl5");
  EXPECT_EQ(pixelDifferences(Frame{}, screen.frame), "");
  // NaN equals nothing, itself included, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(screen.graphicsCursor.x));
}

}  // namespace
