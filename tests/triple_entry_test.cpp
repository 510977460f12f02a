#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hosts/headless/headless_session.h"

namespace {

const char* const baseLine = "E 3 4 5 =>";
const char* const enteredLine = "D 325 228 397 =>";
const char* const modeOneHint = "                           Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";
const char* const refusal = "Ungültige Werte m,n: ganze Zahlen mit m > n > 0, teilerfremd";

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
  if (std::string(test.rowTwentyNine) == refusal) {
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
      {"one number", "N5<Enter>", baseLine, refusal},
      {"letters", "Na,b<Enter>", baseLine, refusal},
      {"three numbers", "N1,2,3<Enter>", baseLine, refusal},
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
