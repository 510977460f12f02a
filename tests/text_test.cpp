// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>

#include "screen/cp437.h"
#include "screen/glyph_bitmaps.h"
#include "screen/number_text.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// Checks how text gets onto the screen: a printed character must appear both as painted pixels and
// as a cell of the text shadow, and the two must move together when the screen scrolls. The tests
// set colour and cursor, print, and read back the cells, the pixels or both. The later ones cover
// print zones, cursor positions off the grid, numbers, and the input line, which takes its keys
// from the fixture's TestHost. Rows and columns count from 1.
class TextTest : public testing::Test {
 protected:
  const TextCell& cell(int row, int column) const { return cellAt(screen.text, row, column); }
  std::string rowText(int row, int firstColumn, int lastColumn) const {
    return ::rowText(screen.text, row, firstColumn, lastColumn);
  }

  // Every pixel of the cell is either the glyph's bit in `colour` or colour 0.
  void expectCellPainted(int row, int column, unsigned char character, int colour) const {
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        // The highest bit of a glyph row is the leftmost pixel: x = 0 tests 0x80, x = 3 tests
        // 0x10.
        const bool set = (glyphBitmaps[character][y] & (0x80 >> x)) != 0;
        ASSERT_EQ(pixelAt(screen.frame, (column - 1) * cellWidth + x, (row - 1) * cellHeight + y), set ? colour : 0)
            << "cell " << row << "," << column << " pixel " << x << "," << y;
      }
    }
  }

  Screen screen;
  TestHost host;
};

TEST_F(TextTest, CellIsPaintedWholeInTheTextColourAndRecorded) {
  setColour(screen, 9);
  setTextCursor(screen, 3, 5);
  // Two full blocks in colour 9 go down first. If the A painted only its own strokes, the 9 would
  // still show around them; the second block shows that the neighbouring cell is left alone.
  printText(screen, "\xDB\xDB");
  setColour(screen, 14);
  setTextCursor(screen, 3, 5);
  printText(screen, "A");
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
  setTextCursor(screen, 4, 79);
  // x and y fill columns 79 and 80, so z goes to column 1 of row 5.
  printText(screen, "xyz");
  EXPECT_EQ(rowText(4, 79, 80), "xy");
  EXPECT_EQ(rowText(5, 1, 2), "z~");
  EXPECT_EQ(textRow(screen), 5);
  // No colour was set, so 15 is what a fresh screen prints in.
  expectCellPainted(5, 1, 'z', 15);
}

TEST_F(TextTest, EndLineOnTheLastRowScrollsPixelsAndShadow) {
  setColour(screen, 3);
  setTextCursor(screen, 2, 1);
  printText(screen, "Q");
  setTextCursor(screen, 30, 1);
  printText(screen, "B");
  // The cursor is already on the last row, so the contents move up instead: Q from row 2 to 1, B
  // from row 30 to 29, and row 30 is left unwritten and in colour 0.
  endLine(screen);
  EXPECT_EQ(textRow(screen), 30);
  EXPECT_EQ(rowText(1, 1, 1), "Q");
  EXPECT_EQ(rowText(2, 1, 1), "~");
  EXPECT_EQ(rowText(29, 1, 1), "B");
  EXPECT_EQ(rowText(30, 1, 1), "~");
  expectCellPainted(1, 1, 'Q', 3);
  expectCellPainted(29, 1, 'B', 3);
  expectCellPainted(30, 1, ' ', 0);
}

TEST_F(TextTest, WrappingPastTheLastRowScrolls) {
  setTextCursor(screen, 30, 79);
  printText(screen, "CDE");
  EXPECT_EQ(textRow(screen), 30);
  EXPECT_EQ(rowText(29, 79, 80), "CD");
  EXPECT_EQ(rowText(30, 1, 2), "E~");
}

TEST_F(TextTest, NextZoneBlanksToTheNextZoneStart) {
  struct Case {
    int column;
    int endRow;
    int endColumn;
  };
  // Zones are 14 columns wide and start at 1, 15, 29, 43, 57 and 71. A cursor on a zone's start
  // moves on to the next one, and from the last zone it goes to column 1 of the row below.
  for (const Case& c :
       {Case{1, 3, 15}, Case{14, 3, 15}, Case{15, 3, 29}, Case{60, 3, 71}, Case{71, 4, 1}, Case{80, 4, 1}}) {
    screen = Screen();
    setTextCursor(screen, 3, c.column);
    nextZone(screen);
    printText(screen, "*");
    EXPECT_EQ(rowText(c.endRow, c.endColumn, c.endColumn), "*") << "from column " << c.column;
    // The skipped cell must be a written blank; an untouched one would read as "~".
    EXPECT_EQ(rowText(3, c.column, c.column), " ") << "from column " << c.column;
  }
}

TEST_F(TextTest, CursorArgumentsAreClampedToTheGrid) {
  // The smallest int is written as -most - 1 below, since negating the largest cannot overflow.
  // Row and column are clamped each on its own.
  constexpr int most = std::numeric_limits<int>::max();
  struct Case {
    int row;
    int column;
    int cellRow;
    int cellColumn;
  };
  for (const Case& c : {Case{0, 0, 1, 1}, Case{-most - 1, most, 1, 80}, Case{most, -5, 30, 1}, Case{31, 40, 30, 40},
                        Case{7, 3, 7, 3}}) {
    screen = Screen();
    setTextCursor(screen, c.row, c.column);
    printText(screen, "#");
    EXPECT_EQ(rowText(c.cellRow, c.cellColumn, c.cellColumn), "#") << c.row << ", " << c.column;
  }
}

TEST_F(TextTest, PrintNumberAddsOneBlank) {
  setTextCursor(screen, 2, 1);
  printNumber(screen, -12.5);
  printNumber(screen, 3);
  // A positive number has a blank in place of its sign and one after it, hence two blanks before
  // the 3.
  EXPECT_EQ(rowText(2, 1, 10), "-12.5  3 ~");
}

TEST_F(TextTest, InputLineEchoesEditsAndEnds) {
  struct Case {
    const char* name;
    std::deque<std::string> keys;
    std::optional<std::string> result;
    std::string row;
  };
  // A key without a character comes as a zero byte and a scan code. The braces keep both, where a
  // string literal would end at the zero.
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
    screen = Screen();
    host.keys = c.keys;
    setTextCursor(screen, 6, 1);
    EXPECT_EQ(inputLine(screen, host, "? "), c.result) << c.name;
    // A character taken back leaves a written blank: in the second case d is erased, so a blank
    // stands between "ac" and the first unwritten cell.
    EXPECT_EQ(rowText(6, 1, static_cast<int>(c.row.size())), c.row) << c.name;
    EXPECT_EQ(textRow(screen), 6) << c.name;
    EXPECT_TRUE(host.keys.empty()) << c.name;
  }
  EXPECT_FALSE(host.frames.empty());
}

TEST_F(TextTest, InputLineStopsAtTheRowEndWithoutScrolling) {
  host.keys = {"a", "b", "c", "d", "\r"};
  // The prompt takes columns 76 and 77, a and b take 78 and 79. Column 80 stays free, as going
  // past it on the last row would scroll, so c and d are dropped.
  setTextCursor(screen, 30, 76);
  setColour(screen, 12);
  EXPECT_EQ(inputLine(screen, host, "? "), "ab");
  EXPECT_EQ(rowText(30, 76, 80), "? ab~");
  EXPECT_EQ(textRow(screen), 30);
  expectCellPainted(30, 79, 'b', 12);
}

}  // namespace
