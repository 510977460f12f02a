// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "screen/cp437.h"
#include "screen/glyph_bitmaps.h"
#include "screen/screen.h"

namespace {

// Feeds a scripted list of keys; running out of keys answers Esc so a faulty loop still ends.
class ScriptedKeys : public Host {
 public:
  std::deque<std::string> keys;
  int presented = 0;
  void present(const Frame&) override { ++presented; }
  bool keyWaiting() override { return !keys.empty(); }
  std::string readKey() override {
    if (keys.empty()) return "";
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  void waitForKey() override {
    if (keys.empty()) {
      ADD_FAILURE() << "the key script ran out";
      keys.push_back("\x1b");
    }
  }
  void pause(double) override {}
  std::string dateText() override { return "01-01-2000"; }
};

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    attachHost(host);
    openGraphicsScreen();
  }
  ScriptedKeys host;
};

const TextCell& cell(int row, int column) { return screenText()[(row - 1) * textColumns + column - 1]; }

std::string rowText(int row, int firstColumn, int lastColumn) {
  std::string text;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    text += cell(row, column).written ? static_cast<char>(cell(row, column).character) : '~';
  }
  return text;
}

std::uint8_t pixel(int x, int y) { return screenFrame().pixels[y * frameWidth + x]; }

// Every pixel of the cell is either the glyph's bit in `colour` or colour 0.
void expectCellPainted(int row, int column, unsigned char character, int colour) {
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < cellWidth; ++x) {
      const bool set = (glyphBitmaps[character][y] & (0x80 >> x)) != 0;
      ASSERT_EQ(pixel((column - 1) * cellWidth + x, (row - 1) * cellHeight + y), set ? colour : 0)
          << "cell " << row << "," << column << " pixel " << x << "," << y;
    }
  }
}

TEST_F(TextTest, CellIsPaintedWholeInTheTextColourAndRecorded) {
  setColour(9);
  setTextCursor(3, 5);
  printText("\xDB\xDB");
  setColour(14);
  setTextCursor(3, 5);
  printText("A");
  expectCellPainted(3, 5, 'A', 14);
  EXPECT_EQ(cell(3, 5).character, 'A');
  EXPECT_EQ(cell(3, 5).colour, 14);
  EXPECT_TRUE(cell(3, 5).written);
  expectCellPainted(3, 6, 0xDB, 9);
  EXPECT_FALSE(cell(3, 7).written);
}

TEST_F(TextTest, GlyphsComeFromTheFont) {
  auto rows = [](unsigned char code) { return std::string(glyphBitmaps[code], glyphBitmaps[code] + cellHeight); };
  const std::string empty(cellHeight, '\0');
  EXPECT_EQ(rows(0), empty);
  EXPECT_EQ(rows(' '), empty);
  EXPECT_NE(rows('A'), empty);
  EXPECT_NE(rows(0x01), empty) << "the smiley comes from Unifont";
  EXPECT_NE(rows("ü"_cp437[0]), rows('u'));
  EXPECT_NE(rows('A'), rows('B'));
  EXPECT_NE(rows("═"_cp437[0]), rows("─"_cp437[0])) << "the console font draws double lines single";
  EXPECT_NE(rows("▲"_cp437[0]), rows("↑"_cp437[0]));
  EXPECT_EQ(rows("█"_cp437[0]), std::string(cellHeight, '\xFF'));
}

TEST_F(TextTest, TextWrapsAfterTheLastColumn) {
  setTextCursor(4, 79);
  printText("xyz");
  EXPECT_EQ(rowText(4, 79, 80), "xy");
  EXPECT_EQ(rowText(5, 1, 2), "z~");
  EXPECT_EQ(textRow(), 5);
  expectCellPainted(5, 1, 'z', 15);
}

TEST_F(TextTest, EndLineOnTheLastRowScrollsPixelsAndShadow) {
  setColour(3);
  setTextCursor(2, 1);
  printText("Q");
  setTextCursor(30, 1);
  printText("B");
  endLine();
  EXPECT_EQ(textRow(), 30);
  EXPECT_EQ(rowText(1, 1, 1), "Q");
  EXPECT_EQ(rowText(2, 1, 1), "~");
  EXPECT_EQ(rowText(29, 1, 1), "B");
  EXPECT_EQ(rowText(30, 1, 1), "~");
  expectCellPainted(1, 1, 'Q', 3);
  expectCellPainted(29, 1, 'B', 3);
  expectCellPainted(30, 1, ' ', 0);
}

TEST_F(TextTest, WrappingPastTheLastRowScrolls) {
  setTextCursor(30, 79);
  printText("CDE");
  EXPECT_EQ(textRow(), 30);
  EXPECT_EQ(rowText(29, 79, 80), "CD");
  EXPECT_EQ(rowText(30, 1, 2), "E~");
}

TEST_F(TextTest, NextZoneBlanksToTheNextZoneStart) {
  struct Case {
    int column;
    int endRow;
    int endColumn;
  };
  for (const Case& c : {Case{1, 3, 15}, Case{14, 3, 15}, Case{15, 3, 29}, Case{60, 3, 71}, Case{71, 4, 1},
                        Case{80, 4, 1}}) {
    openGraphicsScreen();
    setTextCursor(3, c.column);
    nextZone();
    printText("*");
    EXPECT_EQ(rowText(c.endRow, c.endColumn, c.endColumn), "*") << "from column " << c.column;
    EXPECT_EQ(rowText(3, c.column, c.column), " ") << "from column " << c.column;
  }
}

TEST_F(TextTest, CursorArgumentsAreClampedToTheGrid) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double row;
    double column;
    int cellRow;
    int cellColumn;
  };
  for (const Case& c : {Case{nan, nan, 1, 1}, Case{-inf, inf, 1, 80}, Case{1e300, -1e300, 30, 1},
                        Case{0, 81, 1, 80}, Case{7.4, 2.6, 7, 3}}) {
    openGraphicsScreen();
    setTextCursor(c.row, c.column);
    printText("#");
    EXPECT_EQ(rowText(c.cellRow, c.cellColumn, c.cellColumn), "#") << c.row << ", " << c.column;
  }
}

TEST_F(TextTest, PrintNumberAddsOneBlank) {
  setTextCursor(2, 1);
  printNumber(-12.5);
  printNumber(3);
  EXPECT_EQ(rowText(2, 1, 10), "-12.5  3 ~");
}

TEST_F(TextTest, InputLineEchoesEditsAndEnds) {
  struct Case {
    const char* name;
    std::deque<std::string> keys;
    std::optional<std::string> result;
    std::string row;
  };
  const std::string up{'\0', 'H'};
  const Case cases[] = {
      {"typed", {"1", "9", ",", "2", "\r"}, "19,2", "? 19,2~"},
      {"backspace", {"a", "b", "\b", "c", "d", "\b", "\r"}, "ac", "? ac ~"},
      {"backspace on empty keeps the prompt", {"\b", "x", "\r"}, "x", "? x~"},
      {"scan codes and controls ignored", {up, "\t", "\n", "q", "\r"}, "q", "? q~"},
      {"escape", {"a", "\x1b"}, std::nullopt, "? a~"},
      {"empty", {"\r"}, "", "? ~"},
  };
  for (const Case& c : cases) {
    openGraphicsScreen();
    host.keys = c.keys;
    setTextCursor(6, 1);
    EXPECT_EQ(inputLine("? "), c.result) << c.name;
    EXPECT_EQ(rowText(6, 1, static_cast<int>(c.row.size())), c.row) << c.name;
    EXPECT_EQ(textRow(), 6) << c.name;
    EXPECT_TRUE(host.keys.empty()) << c.name;
  }
  EXPECT_GT(host.presented, 0);
}

TEST_F(TextTest, InputLineStopsAtTheRowEndWithoutScrolling) {
  host.keys = {"a", "b", "c", "d", "\r"};
  setTextCursor(30, 76);
  setColour(12);
  EXPECT_EQ(inputLine("? "), "ab");
  EXPECT_EQ(rowText(30, 76, 80), "? ab~");
  EXPECT_EQ(textRow(), 30);
  expectCellPainted(30, 79, 'b', 12);
}

}  // namespace
