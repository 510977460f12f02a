// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_facts.h"

#include <string>

namespace {

using namespace pictureFacts;

// Checks mode 5, a fixed picture of the base triple and its three children in one circle, together
// with its labels. The window has 40 pixels to the unit and its origin on pixel (320, 245), so the
// circle of radius 5 reaches 200 pixels each way. One test looks at pixels, one at text and cell
// colours, and the last expects the same result whichever triple is current.
const WorldWindow unitCircleWindow = windowAround(1.0 / 40, 320, 245);

TEST(ModeFivePicture, UnitCircleWithTheBaseAndItsChildren) {
  // Every triple is scaled by 5 / c to bring its rectangle's corners onto the circle. The A child
  // 5, 12, 13 has its top side at 5 * 5 / 13 = 25/13, and the S child 20, 21, 29 has its corner at
  // (100/29, 105/29).
  expectPictures({
      {"5",
       unitCircleWindow,
       {
           {"square corner where the construction lines meet", 5, 5, 7},
           {"square corner", -5, -5, 7},
           {"square's left side", -5, -3, 7},
           {"square's right side", 5, 3, 7},
           {"square covers the circle where they touch", 5, 0, 7},
           {"x axis", -6.5, 0, 8},
           {"y axis", 0, 5.5, 8},
           {"base rectangle's corner on the third construction line", 4, 3, 9},
           {"base rectangle's right side", 4, -2, 9},
           {"base rectangle's bottom", -2, -3, 9},
           {"base triangle's leg on the x axis", -2, 0, 9},
           {"base triangle filled", -3, 1, 1},
           {"base triangle inside", -3.5, 0.5, 1},
           {"fill stays above the x axis", -2, -2, 0},
           {"fill stays below the radius", -1, 2.5, 0},
           {"A child's rectangle", 3, 25.0 / 13, 10},
           {"D child's rectangle", 1, 75.0 / 17, 12},
           {"D child's left side", -40.0 / 17, -4, 12},
           {"S child's corner on the second construction line", 100.0 / 29, 105.0 / 29, 15},
           {"S child's right side", 100.0 / 29, -3, 15},
           {"S child's bottom", -1, -105.0 / 29, 15},
       }},
  });
}

TEST(ModeFivePicture, TextsStandAtTheirRows) {
  const HeadlessResult result = runKeyScript("5");
  ASSERT_EQ(result.exitStatus, 0) << result.errors;
  const std::vector<std::string> expected{
      "Modus5  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt",
      "",
      "",
      "",
      " 15_8_17",
      "",
      " 21_20_29",
      "",
      " 3_4_5 (Basis)",
      "",
      " 5_12_13",
      "",
      "",
      "",
      "",
      "",
      " Einheitskreis nach Malte Tessmar. Geraden durch die Quadratecken ergeben",
      " die Folgetripel entsprechend ASD, ebenfalls rekursiv fortsetzbar...",
      " Einzige Tripel-Grafik der Literatur, soweit mir bekannt.",
  };
  for (std::size_t row = 0; row < result.textLines.size(); ++row) {
    // Rows past the end of the list are expected blank, so stray text below row 19 fails too.
    EXPECT_EQ(result.textLines[row], row < expected.size() ? expected[row] : "") << "row " << row + 1;
  }
  // Column 6 of row 1 is the mode digit; the other lines begin with a blank, so their first letter
  // is in column 2.
  const struct {
    int row, column, colour;
  } colours[] = {{1, 6, 11}, {5, 2, 12}, {7, 2, 15}, {9, 2, 9}, {11, 2, 10}, {17, 2, 9}, {19, 2, 9}};
  for (const auto& cell : colours) {
    EXPECT_EQ(cellColours(result.frame, cell.row, cell.column), std::set<int>{cell.colour})
        << "row " << cell.row << ", column " << cell.column;
  }
}

TEST(ModeFivePicture, SameForEveryTriple) {
  const HeadlessResult reference = runKeyScript("5");
  ASSERT_EQ(reference.exitStatus, 0) << reference.errors;
  // The moves come before the mode digit in some scripts and after it in others, so neither
  // entering the mode nor moving within it may change the picture.
  for (const char* keys : {"A5", "SS5", "B5", "5D", "5AS"}) {
    const HeadlessResult other = runKeyScript(keys);
    ASSERT_EQ(other.exitStatus, 0) << other.errors;
    EXPECT_TRUE(other.frame.pixels == reference.frame.pixels) << keys;
    EXPECT_EQ(other.textLines, reference.textLines) << keys;
  }
}

}  // namespace
