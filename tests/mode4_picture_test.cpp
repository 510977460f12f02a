// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_facts.h"

#include <string>

namespace {

using namespace pictureFacts;

// The origin sits on pixel (529, 375), and the b of the base's S follower spans 352 pixels
// upwards. With b = 21 a pixel is 21 / 352 world units, so y = 21 falls on row 375 - 352 = 23.
WorldWindow mode4Window(double sFollowerB) { return windowAround(sFollowerB / 352, 529, 375); }

// The three previews share the upright edge at x = 0, so the colour at a height tells which was
// painted last there: 15 at y = 18, where only the S preview reaches, 12 at 13.5 under the D
// preview's tip at 15, and 10 at 6 under the A preview's tip at 12. A fact with colour 0 asks for
// bare background.
TEST(ModeFourPicture, PreviewAboveAndWalkBelowTheOrigin) {
  expectPictures({
      {"4",
       mode4Window(21),
       {
           {"S preview's upper corner", -20, 21, 15},
           {"S preview's upper edge", -10, 21, 15},
           {"S preview's upright edge above the D preview", 0, 18, 15},
           {"D preview covers it below", 0, 13.5, 12},
           {"D preview's upper edge", -4, 15, 12},
           {"A preview covers both below", 0, 6, 10},
           {"A preview's upper edge", -2.5, 12, 10},
           {"square's right side", 5, -2.5, 8},
           {"square's left side", -5, 2.5, 8},
           {"square's bottom", -2.5, -5, 8},
           {"horizontal axis left", -10, 0, 8},
           {"horizontal axis right", 3, 0, 8},
           {"no downward axis", 0, -5.5, 0},
           {"base triangle's upright edge", 0, -2, 7},
           {"base triangle's lower edge", 1.5, -4, 7},
           {"fill point", 0.75, -2, 8},
           {"base triangle inside", 0.5, -3, 8},
           {"fill stays in the triangle", 2, -1, 0},
       }},
      {"S4",
       mode4Window(120),
       {
           {"walked S child's lower edge", 10, -21, 15},
           {"its corner on the circle", 20, -21, 15},
           {"its upright edge below the base triangle", 0, -12, 15},
           {"base triangle's upright edge", 0, -2, 7},
           {"base fill", 0.75, -2, 8},
           {"square of the given triple", -29, 10, 8},
           {"square's right side", 29, -10, 8},
           {"S preview of (119, 120, 169)", -60, 120, 15},
           {"D preview of (39, 80, 89)", -20, 80, 12},
           {"A preview of (36, 77, 85)", -18, 77, 10},
       }},
      {"4[A ]",
       mode4Window(55),
       {
           {"a key stops the walk after the A child", 2.5, -12, 10},
           {"its upright edge", 0, -6, 10},
           {"no fill", 2, -9, 0},
       }},
  });
}

// One expected text row, counted from 1, with its full text and the colour number its characters
// are painted in.
struct PreviewLine {
  int row;
  const char* text;
  int colour;
};

TEST(ModeFourPicture, PreviewLinesNameTheChildren) {
  struct Case {
    const char* keys;
    std::vector<PreviewLine> lines;
  };
  // clang-format off
  const Case cases[] = {
      {"4",
       {{2, "  +S 20  21  29", 15}, {3, "  +D 8  15  17", 12}, {4, "  +A 5  12  13", 10}, {5, "E 3 4 5 =>", 7}}},
      {"S4",
       {{2, "  +S 119  120  169", 15},
        {3, "  +D 39  80  89", 12},
        {4, "  +A 36  77  85", 10},
        {5, "S 21 20 29 =>", 15}}},
  };
  // clang-format on
  for (const Case& test : cases) {
    // Names the script in each failure below, since the row numbers repeat from case to case.
    SCOPED_TRACE(test.keys);
    const HeadlessResult result = runKeyScript(test.keys);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    for (const PreviewLine& line : test.lines) {
      // textLines counts from 0 and the table from 1. at() throws when the row is missing instead
      // of reading past the end.
      EXPECT_EQ(result.textLines.at(static_cast<std::size_t>(line.row - 1)), line.text) << "row " << line.row;
      // Rows 2 to 4 begin with two blanks, so their first painted cell is the plus sign in column
      // 3, while row 5 begins with its letter in column 1. cellColours leaves out 0, so a blank
      // cell gives an empty set and fails too.
      EXPECT_EQ(cellColours(result.frame, line.row, line.row < 5 ? 3 : 1), std::set<int>{line.colour})
          << "row " << line.row;
    }
  }
}

}  // namespace
