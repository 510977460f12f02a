// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hosts/headless/headless_session.h"

namespace {

const char* const baseLine = "E 3 4 5 =>";
const char* const enteredLine = "D 325 228 397 =>";
const char* const modeOneHint = "                           Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";
const char* const refusal = "Ungültige Werte m,n: ganze Zahlen mit m > n > 0, teilerfremd";
const char* const tripleRefusal = "Ungültiges Tripel a,b,c: ganze Zahlen mit a² + b² = c², teilerfremd";

struct EntryCase {
  const char* name;
  std::string keys;
  const char* shown;  // row 2: the triple drawn last
  const char* rowTwentyNine;
};

std::set<int> coloursInRow(const Frame& frame, int row) {
  std::set<int> colours;
  for (int y = (row - 1) * cellHeight; y < row * cellHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      if (const int colour = frame.pixels[static_cast<std::size_t>(y * frameWidth + x)]) colours.insert(colour);
    }
  }
  return colours;
}

// The entry's rows after the keys, then the current triple as the mode-2 redraw shows it.
void expectEntry(const EntryCase& test) {
  const HeadlessResult entered = runKeyScript(test.keys);
  ASSERT_EQ(entered.exitStatus, 0) << test.name << ": " << entered.errors;
  EXPECT_EQ(entered.textLines.at(1), test.shown) << test.name;
  EXPECT_EQ(entered.textLines.at(28), test.rowTwentyNine) << test.name;
  EXPECT_EQ(entered.textLines.at(29), "") << test.name;
  if (std::string(test.rowTwentyNine) == refusal || std::string(test.rowTwentyNine) == tripleRefusal) {
    EXPECT_EQ(coloursInRow(entered.frame, 29), std::set<int>{12}) << test.name;
  }
  const HeadlessResult redrawn = runKeyScript(test.keys + "2");
  EXPECT_EQ(redrawn.textLines.at(1), test.shown) << test.name << ", as the current triple";
}

TEST(MnEntry, EntriesGiveATripleOrChangeNothing) {
  const EntryCase cases[] = {
      {"19,6", "N19,6<Enter><Enter>", enteredLine, modeOneHint},
      {"lower-case n", "n19,6<Enter><Enter>", enteredLine, modeOneHint},
      {"blanks around the numbers", "N 19 , 6 <Enter><Enter>", enteredLine, modeOneHint},
      {"what is typed at the question mark is not used", "N19,6<Enter>7<Enter>", enteredLine, modeOneHint},
      {"an odd n for an odd m moves down", "N19,7<Enter><Enter>", enteredLine, modeOneHint},
      {"m above 100 counts as 100", "N200,3<Enter><Enter>", "A 9991 600 10009 =>", modeOneHint},
      {"n above m becomes m - 1", "N3,20<Enter><Enter>", "A 5 12 13 =>", modeOneHint},
      {"not coprime", "N6,3<Enter>", baseLine, refusal},
      {"an even n for an even m moves up to a common factor", "N20,4<Enter>", baseLine, refusal},
      {"m equal to n", "N2,2<Enter>", baseLine, refusal},
      {"one number and a comma", "N5,<Enter>", baseLine, refusal},
      {"letters", "Na,b<Enter>", baseLine, refusal},
      {"a fraction", "N19.5,6<Enter>", baseLine, refusal},
      {"negative n", "N19,-6<Enter>", baseLine, refusal},
      {"an exponent", "N1e1,3<Enter>", baseLine, refusal},
      {"an empty line", "N<Enter>", baseLine, refusal},
      {"a line up to column 79 refused", "N" + std::string(44, ' ') + "6,3<Enter>", baseLine, refusal},
      {"Esc", "N19,6<Esc>", baseLine, ""},
      {"Esc at the question mark", "N19,6<Enter><Esc>", baseLine, ""},
      {"Esc after a line long enough to run into row 30", "N" + std::string(40, ' ') + "19,6<Enter><Esc>", baseLine,
       ""},
  };
  for (const EntryCase& test : cases) expectEntry(test);
}

TEST(TripleEntry, ThreeNumbersGiveATripleOrChangeNothing) {
  const char* const sChild = "S 21 20 29 =>";
  const EntryCase cases[] = {
      {"20,21,29", "N20,21,29<Enter><Enter>", sChild, modeOneHint},
      {"legs in either order, blanks around the numbers", "N 21 , 20 ,29 <Enter><Enter>", sChild, modeOneHint},
      {"leading zeros", "N020,0021,029<Enter><Enter>", sChild, modeOneHint},
      {"the base triple", "N4,3,5<Enter><Enter>", baseLine, modeOneHint},
      {"the example triple", "N2769,1760,3281<Enter><Enter>", "D 2769 1760 3281 =>", modeOneHint},
      {"past the exact range of doubles", "N7199369738058939,7199369738058940,10181446324101389<Enter><Enter>",
       "S 7199369738058939 7199369738058940 10181446324101389 =>", modeOneHint},
      {"a common factor", "N6,8,10<Enter>", baseLine, tripleRefusal},
      {"not a triple", "N5,12,14<Enter>", baseLine, tripleRefusal},
      {"a zero", "N0,1,1<Enter>", baseLine, tripleRefusal},
      {"a fraction", "N3.5,4,5<Enter>", baseLine, tripleRefusal},
      {"a whole number written with a point", "N3,4,5.0<Enter>", baseLine, tripleRefusal},
      {"four numbers", "N3,4,5,6<Enter>", baseLine, tripleRefusal},
      {"a sign", "N+3,4,5<Enter>", baseLine, tripleRefusal},
      {"a negative leg", "N-3,4,5<Enter>", baseLine, tripleRefusal},
      {"the hypotenuse first", "N5,3,4<Enter>", baseLine, tripleRefusal},
      {"an empty number", "N3,,5<Enter>", baseLine, tripleRefusal},
      {"a blank inside a number", "N3,4,2 9<Enter>", baseLine, tripleRefusal},
      {"letters", "Na,b,c<Enter>", baseLine, tripleRefusal},
      {"Esc at the question mark", "N20,21,29<Enter><Esc>", baseLine, ""},
  };
  for (const EntryCase& test : cases) expectEntry(test);
}

// The path letters give the entered triple's place in the tree.
TEST(TripleEntry, TheWalkShowsWhereTheTripleSits) {
  const HeadlessResult result =
      runKeyScript("N7199369738058939,7199369738058940,10181446324101389<Enter><Enter>");
  EXPECT_EQ(result.textLines.at(21), "E 3 4 5");
  EXPECT_EQ(result.textLines.at(23), std::string(20, 'S'));
}

const std::string mnPrompt = "Werte bis etwa 100, 19 .... m,n ";

// Rows 29 and 30 while the entry waits at its question mark.
struct AnswerCase {
  const char* name;
  std::string typed;
  std::string rowTwentyNine;
  std::string rowThirty;
};

TEST(TripleEntry, TheAnswerFollowsTheEchoWithoutScrolling) {
  const std::string long20S = "7199369738058939,7199369738058940,10181446324101389";
  const AnswerCase cases[] = {
      {"on row 29 as m,n is", "20,21,29", mnPrompt + "20,21,29   20  21  29 ?", ""},
      {"m,n as before", "19,6", mnPrompt + "19,6 19  6               228  325  397 ?", ""},
      {"an echo that runs on into row 30", long20S, mnPrompt + long20S.substr(0, 48),
       "389" + std::string(11, ' ') + " 7199369738058939  7199369738058940  10181446324101389 ?"},
      {"an answer that would reach the screen's last cell stands alone on row 29",
       std::string(100, ' ') + "20,21,29" + std::string(7, ' '), std::string(14, ' ') + " 20  21  29 ?", ""},
      {"an m,n answer the same", std::string(110, ' ') + "19,6", " 19  6         228  325  397 ?", ""},
  };
  for (const AnswerCase& test : cases) {
    const HeadlessResult result = runKeyScript("N" + test.typed + "<Enter>");
    ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
    EXPECT_EQ(result.textLines.at(0).substr(0, 5), "Modus") << test.name << ": the screen scrolled";
    EXPECT_EQ(result.textLines.at(28), test.rowTwentyNine) << test.name;
    EXPECT_EQ(result.textLines.at(29), test.rowThirty) << test.name;
  }
}

// The echo ends one cell short of the screen's last, and Backspace goes back across the row end.
TEST(TripleEntry, TheEchoRunsOnIntoRowThirtyAndStopsBeforeItsLastCell) {
  const std::string ones(130, '1');
  const HeadlessResult full = runKeyScript("N" + ones);
  EXPECT_EQ(full.textLines.at(0).substr(0, 5), "Modus");
  EXPECT_EQ(full.textLines.at(28), mnPrompt + ones.substr(0, 48));
  EXPECT_EQ(full.textLines.at(29), ones.substr(0, 79));
  const HeadlessResult erased = runKeyScript("N" + ones.substr(0, 49) + "<Backspace><Backspace>2");
  EXPECT_EQ(erased.textLines.at(28), mnPrompt + ones.substr(0, 47) + "2");
  EXPECT_EQ(erased.textLines.at(29), "");
}

TEST(MnEntry, TheEnteredTripleIsWhereTheNextStepStarts) {
  const HeadlessResult result = runKeyScript("N19,6<Enter><Enter>A");
  EXPECT_EQ(result.textLines.at(1), "A 925 372 997 =>");
  EXPECT_EQ(result.textLines.at(2), "D 325 228 397");
}

// Mode 5 does not empty the command itself, so without the entry's doing so the space would ask again.
TEST(MnEntry, InModeFiveAKeyAfterTheEntryDoesNothing) {
  const HeadlessResult result = runKeyScript("5N19,6<Enter><Enter> 1");
  EXPECT_EQ(result.textLines.at(1), enteredLine);
}

}  // namespace
