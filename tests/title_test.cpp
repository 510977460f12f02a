// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/title.h"
#include "program/program.h"
#include "screen/screen.h"
#include "screen/vector_font.h"
#include "test_helpers.h"

namespace {

// Checks the title from the pixels, text row, cursors and pauses it leaves behind. The fixture
// loads the glyphs before a test body runs, and the first two tests then call showTitle directly
// on its screen and host. The last one runs the whole program on that host and reads back the
// frames it recorded.
class TitleTest : public testing::Test {
 protected:
  void SetUp() override { loadGlyphs(); }
  TestHost host;
  Screen screen;
};

struct Copy {
  int x;
  int baseRow;
  int colour;
};

TEST_F(TitleTest, ShadowBodyAndFaceStartOnTheirDiagonal) {
  showTitle(screen, host, "quolvane", 7, 3, 15);
  // The left stroke of "q" runs from 1 to 5 units above the base line, at the copy's start column.
  std::vector<Copy> copies{{43, 281, 7}};
  for (int i = 0; i <= 10; ++i) copies.push_back({44 + i, 280 - i, 3});
  copies.push_back({55, 269, 15});
  for (const Copy& copy : copies) {
    // At 12 pixels a unit, 5 units down to 1 are 60 to 12 rows above the base; for the face at 269
    // that is rows 209 to 257.
    for (int y = copy.baseRow - 60; y <= copy.baseRow - 12; ++y) {
      ASSERT_EQ(pixelAt(screen.frame, copy.x, y), copy.colour) << "column " << copy.x << " row " << y;
    }
  }
  for (int y = 0; y < frameHeight; ++y) ASSERT_EQ(pixelAt(screen.frame, 42, y), 0) << "row " << y;
  // One row above the top of the face's stroke, 269 - 60 = 209.
  EXPECT_EQ(pixelAt(screen.frame, 55, 208), 0);

  // Eight letters of 72 pixels make the 576, counted from the face's start column.
  EXPECT_EQ(screen.graphicsCursor.x, 55 + 576);
  EXPECT_EQ(screen.graphicsCursor.y, 269);
  EXPECT_EQ(screen.drawingScale, 4);
  EXPECT_EQ(screen.textColour, 15);
  EXPECT_EQ(screen.frame.background, 8) << "colour 0 shows dark blue";
  EXPECT_EQ(host.pauses, std::vector<double>{36});
}

TEST_F(TitleTest, CreditLineCarriesTheMonthAndYear) {
  const std::string credit = "       Ewald Tannrik              (ohne Adresse)               Kopie ";
  ASSERT_EQ(credit.size(), 69u);
  struct Case {
    const char* date;
    const char* stamp;
  };
  // The day is dropped and the year cut to its last two digits, so 2100 gives 00.
  const Case cases[] = {{"03-05-2024", "03-24"}, {"12-31-1999", "12-99"}, {"01-01-2100", "01-00"}};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.date);
    host.date = testCase.date;
    screen = Screen();
    showTitle(screen, host, "quolvane", 7, 3, 15);
    // 69 + 5 = 74 characters leave six cells, the tildes, and the cursor in column 75.
    EXPECT_EQ(rowText(screen.text, 22), credit + testCase.stamp + "~~~~~~");
    EXPECT_EQ(textRow(screen), 22);
    EXPECT_EQ(screen.textCursor.column, 75);
  }
}

TEST_F(TitleTest, StartUpShowsTheTitleOnDarkBlueInItsFirstTwoFrames) {
  host.keys = {"Q"};
  Program{host}.run();
  ASSERT_GE(host.frames.size(), 3u);
  EXPECT_EQ(host.pauses, (std::vector<double>{36, 36}));
  for (const Frame& frame : {host.frames[0], host.frames[1]}) {
    EXPECT_EQ(frame.background, 8);
    EXPECT_EQ(pixelAt(frame, 55, 230), 15) << "the face of the title";
    int creditPixels = 0;
    // Text row 22 covers the pixel rows from 21 * 16 = 336 to 351.
    for (int y = 336; y < 352; ++y) {
      for (int x = 0; x < frameWidth; ++x) creditPixels += pixelAt(frame, x, y) == 15;
    }
    EXPECT_GT(creditPixels, 0) << "the credit line";
  }
}

}  // namespace
