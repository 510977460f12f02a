// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/text_lines.h"
#include "hosts/headless/headless_session.h"
#include "pages/branch_keys.h"
#include "pages/branches_view.h"
#include "script_rows.h"
#include "test_helpers.h"
#include "triples/euclid_pair.h"

namespace {

const std::string legend = "Klick auf ein Kind oder einen Enkel tippt seine Tasten; Z, 1 bis 5: zurück";

// A row of the view: the current triple or the parent from column 1, a child from 26, a grandchild from 55.
std::string viewRow(const std::string& first, const std::string& child, const std::string& grandchild) {
  std::string row = first;
  // The count is unsigned, so first may be at most 25 characters long. An empty child adds nothing
  // here, and the next line then pads from first straight to column 55.
  if (!child.empty()) row += std::string(25 - row.size(), ' ') + child;
  if (!grandchild.empty()) row += std::string(54 - row.size(), ' ') + grandchild;
  return row;
}

TEST(BranchesView, ShowsTheTreeAroundTheTriple) {
  const ScriptCase cases[] = {
      {"3, 4, 5 has no parent",
       "Z",
       {{1, "Modus   Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"},
        {2, "Zweige  Tiefe 0, Weg von 3, 4, 5: keiner"},
        {4, ""},
        {8, viewRow("", "", "A 7 24 25")},
        {10, viewRow("", "A 5 12 13", "S 55 48 73")},
        {12, viewRow("", "", "D 45 28 53")},
        {14, viewRow("", "", "A 77 36 85")},
        {16, viewRow("E 3 4 5", "S 21 20 29", "S 119 120 169")},
        {18, viewRow("", "", "D 39 80 89")},
        {20, viewRow("", "", "A 35 12 37")},
        {22, viewRow("", "D 15 8 17", "S 65 72 97")},
        {24, viewRow("", "", "D 33 56 65")},
        {27, legend},
        {28, ""}}},
      {"the example triple, its parent and its way",
       "BZ",
       {{2, "Zweige  Tiefe 5, Weg von 3, 4, 5: SADAD"},
        {4, "A 273 736 785"},
        {10, viewRow("", "A 7313 2784 7825", "S 28531 33060 43669")},
        {16, viewRow("D 2769 1760 3281", "S 12851 13860 18901", "S 78373 77364 110125")},
        {22, viewRow("", "D 5811 10340 11861", "S 50213 45684 67885")},
        {24, viewRow("", "", "D 38591 22440 44641")}}},
      {"Z again goes back to the drawing", "BZZ", {{2, "D 2769 1760 3281 =>"}, {9, "SADAD"}}},
      {"a mode digit goes back to the drawing",
       "BZ2",
       {{1, "Modus2  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"}, {2, "D 2769 1760 3281 =>"}}},
      {"a step draws the current mode's picture", "4BZA", {{5, "A 7313 2784 7825 =>"}}},
      {"so does Retour", "BZR", {{2, "A 273 736 785 =>"}}},
      {"and E", "BZE", {{2, "E 3 4 5 =>"}}},
      {"a key that is no command runs Z again, back to the drawing", "BZ ", {{2, "D 2769 1760 3281 =>"}}},
      {"in mode 5, whose picture keeps the command, that key shows the branches again",
       "5BZ  ",
       {{2, "Zweige  Tiefe 5, Weg von 3, 4, 5: SADAD"}}},
      {"Shift+F7 reads as Z", "B<Shift+F7>", {{2, "Zweige  Tiefe 5, Weg von 3, 4, 5: SADAD"}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
}

std::vector<std::string> viewOf(const EuclidPair& pair) {
  Screen screen;
  drawBranches(screen, legsInOrder(pair), 0);
  return frameTextLines(screen.text);
}

// Where the three numbers don't fit a column, c stands alone; where even c doesn't, with fewer digits.
TEST(BranchesView, LongNumbersShortened) {
  EuclidPair pair = basePair();
  // Each round is an S step and multiplies c by about 5.83. After 1,000 of them c is near
  // 1.77E+766, far beyond the largest double of about 1.8E+308, so the view cannot take it from a
  // Triple.
  for (int i = 0; i < 1000; ++i) pair = applied(MnRule::twoMPlusN, pair);
  const std::vector<std::string> rows = viewOf(pair);
  EXPECT_EQ(rows.at(1), "Zweige  Tiefe 1000, Weg von 3, 4, 5: S*1000");
  EXPECT_EQ(rows.at(3), "S 3.0380951232352E+765");
  // The first column shows c with 14 digits, the other two with 18. With its letter and exponent
  // the 18-digit form is 26 characters long, the full width of a child's or grandchild's place.
  EXPECT_EQ(rows.at(15), viewRow("S 1.7707316023823E+766", "S 1.03205801019703998E+767", "S 6.01527490094400789E+767"));
  // Index 27 is screen row 28, which stays empty in the tree of 3, 4, 5, where the triples fit.
  EXPECT_EQ(rows.at(27), "Wo a b c nicht in die Spalte passen, steht c allein.");
}

// Every cell of a child's or grandchild's block gives the keys that lead to it, and those keys, typed
// after the view, draw the triple the block shows on its first row with a letter.
TEST(BranchesView, ACellGivesTheKeysOfItsTriple) {
  const HeadlessResult view = runKeyScript("BZ");
  std::map<std::string, std::vector<std::pair<int, int>>> cellsOf;
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      if (const auto keys = branchKeysAt(view.text, row, column)) cellsOf[*keys].push_back({row, column});
    }
  }
  ASSERT_EQ(cellsOf.size(), 12u);
  const auto letterIndex = [](char letter) { return static_cast<int>(std::string_view("ASD").find(letter)); };
  for (const auto& [keys, cells] : cellsOf) {
    const bool child = keys.size() == 1;
    const int first = child ? 26 : 55;
    const int nodeRow =
        child ? 10 + 6 * letterIndex(keys[0]) : 8 + 2 * (3 * letterIndex(keys[0]) + letterIndex(keys[1]));
    EXPECT_EQ(cells.size() % 26, 0u) << keys;
    EXPECT_EQ(cells.front().second, first) << keys;
    EXPECT_EQ(cells.back().second, first + 25) << keys;
    EXPECT_LE(cells.front().first, nodeRow) << keys;
    EXPECT_GE(cells.back().first, nodeRow) << keys;
    const std::string shown =
        view.textLines.at(static_cast<std::size_t>(nodeRow - 1)).substr(static_cast<std::size_t>(first - 1));
    const std::string triple = child ? shown.substr(0, shown.find("   ")) : shown;
    EXPECT_EQ(runKeyScript("BZ" + keys).textLines.at(1), triple + " =>") << keys;
  }
}

// A tap falls between the rows as often as on one: the rows between two triples are split between
// their blocks, the row halfway to the upper one, and the outer blocks reach as far beyond.
TEST(BranchesView, ACellBetweenRowsPicksTheNearerBlock) {
  const HeadlessResult view = runKeyScript("BZ");
  struct Case {
    int row;
    int column;
    std::optional<std::string> keys;
  };
  // clang-format off
  const Case cases[] = {
      {6, 30, std::nullopt}, {7, 30, "A"},  {13, 51, "A"},  {14, 26, "S"},  {19, 40, "S"},
      {20, 40, "D"},         {25, 40, "D"}, {26, 40, std::nullopt},          {10, 52, std::nullopt},
      {6, 60, std::nullopt}, {7, 60, "AA"}, {9, 80, "AA"},  {11, 55, "AS"}, {13, 60, "AD"},
      {15, 60, "SA"},        {23, 60, "DS"}, {25, 60, "DD"}, {26, 60, std::nullopt},
  };
  // clang-format on
  for (const Case& tap : cases) {
    EXPECT_EQ(branchKeysAt(view.text, tap.row, tap.column), tap.keys) << tap.row << "," << tap.column;
  }
}

// Where the view leaves numbers out, Enter shows them all on the next page, and then the view again;
// Z goes back to the drawing from either. A view that leaves nothing out is shown again.
TEST(BranchesView, EnterShowsWhatTheViewLeavesOut) {
  const std::string deep = "N" + std::string(124, 'D') + "<Enter><Enter>";
  const HeadlessResult view = runKeyScript(deep + "Z");
  EXPECT_EQ(view.textLines.at(1), "Zweige  Tiefe 124, Weg von 3, 4, 5: D*124");
  EXPECT_EQ(view.textLines.at(28), "Seite 1 von 2: Enter zeigt die nächste");
  const HeadlessResult numbers = runKeyScript(deep + "Z<Enter>");
  EXPECT_EQ(numbers.textLines.at(1), "Tiefe 124, Weg von 3, 4, 5: " + std::string(50, 'D'));
  EXPECT_EQ(numbers.textLines.at(6), "Dieses Tripel 1.93749120081769918E+71 3.35583319903388968E+71");
  EXPECT_EQ(numbers.textLines.at(10),
            "AA-Enkel 4.01408801122373392E+71 1.52589916231167559E+72 1.57781408257182646E+72");
  EXPECT_EQ(numbers.textLines.at(28), "Seite 2 von 2: Enter zeigt wieder die erste");
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      ASSERT_EQ(branchKeysAt(numbers.text, row, column), std::nullopt) << row << "," << column;
    }
  }
  EXPECT_EQ(runKeyScript(deep + "Z<Enter><Enter>").textLines, view.textLines);
  EXPECT_EQ(runKeyScript(deep + "Z<Enter>Z").textLines, runKeyScript(deep).textLines);
  EXPECT_EQ(runKeyScript("BZ<Enter>").textLines, runKeyScript("BZ").textLines);
}

TEST(BranchesView, NoKeysWithoutTheView) {
  // branchKeysAt gets only the text, so it has to tell from the cells whether the view is shown.
  // BZZ and BZS open the view and leave it again, by Z and by a step.
  for (const char* script : {"", "B", "BZZ", "BZS", "T", "BI", "N65<Enter>"}) {
    const HeadlessResult result = runKeyScript(script);
    for (int row = 1; row <= textRows; ++row) {
      for (int column = 1; column <= textColumns; ++column) {
        // An assertion ends the test at the first wrong cell instead of reporting one failure for
        // each cell.
        ASSERT_EQ(branchKeysAt(result.text, row, column), std::nullopt) << script << " " << row << "," << column;
      }
    }
  }
  const HeadlessResult view = runKeyScript("BZ");
  // One position just past each edge of the screen; these must give no keys even while the view is
  // shown.
  for (const auto& [row, column] : {std::pair{0, 30}, std::pair{14, 0}, std::pair{31, 30}, std::pair{14, 81}}) {
    EXPECT_EQ(branchKeysAt(view.text, row, column), std::nullopt) << row << "," << column;
  }
}

}  // namespace
