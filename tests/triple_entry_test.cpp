// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hosts/headless/headless_session.h"
#include "test_helpers.h"
#include "triples/steps.h"

namespace {

// Checks the entry that N opens, which takes m,n, a whole triple or a way of letters. Key scripts
// run in headless sessions and rows of the final screen are compared with what is expected.
// expectEntry looks at the triple drawn last and at the message row, and asks the program again
// for its current triple; expectRoom looks at rows 28 to 30, where notes, echo and answer stand.
// An entry needs two Enters: the first brings the answer and its question mark, the second draws.
// textLines counts from 0, so row 29 is at(28).
const char* const baseLine = "E 3 4 5 =>";
// The odd leg m² - n² stands first: for 19,6 it is 361 - 36 = 325, then 2 · 19 · 6 = 228, and 361
// + 36 = 397. The answer at the question mark puts the shorter leg first instead.
const char* const enteredLine = "D 325 228 397 =>";
const char* const sChild = "S 21 20 29 =>";
// Stands on row 29 once mode 1 has drawn an entered triple, so in the tables it is the sign that
// the entry was taken.
const char* const modeOneHint = "                           Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";
const char* const tripleRefusal = "Ungültiges Tripel a,b,c: ganze Zahlen über 0 mit a² + b² = c²";
const char* const pathRefusal = "Ungültiger Weg: nur die Buchstaben A, S und D";
const char* const tooLong = "Zu lange Eingabe: mehr als 127 Zeichen";
const char* const fullNote = "Eingabe voll (127 Zeichen). Tiefere Tripel über ihren Weg: N, dann A, S und D";
// Only the start of the message; each case adds the rule that was broken.
const std::string mnRefusal = "Ungültige Werte m,n: ";
const std::string formsNote = "Statt m,n auch: a,b,c · eine Zahl (ihre Tripel) · ein Weg aus A, S, D";

struct EntryCase {
  const char* name;
  std::string keys;
  const char* shown;  // row 2: the triple drawn last
  // The hint after a drawing, a refusal, a reduction with its question mark, or nothing after Esc.
  std::string rowTwentyNine;
};

// The entry's rows after the keys, then the current triple as the mode-2 redraw shows it. A message
// stands alone on row 29 in the entry's message colour, before the "?" that may follow it.
void expectEntry(const EntryCase& test) {
  const HeadlessResult entered = runKeyScript(test.keys);
  // An ASSERT leaves only this function, so the calling loop still goes on to the next case.
  ASSERT_EQ(entered.exitStatus, 0) << test.name << ": " << entered.errors;
  EXPECT_EQ(entered.textLines.at(1), test.shown) << test.name;
  EXPECT_EQ(entered.textLines.at(28), test.rowTwentyNine) << test.name;
  // Row 30 must be empty again, even where the echo or the answer had run on into it.
  EXPECT_EQ(entered.textLines.at(29), "") << test.name;
  // The hint and an empty row are no messages, so their colours are not checked. A message is in
  // colour 12 throughout; a question mark behind it adds 15.
  if (test.rowTwentyNine != modeOneHint && !test.rowTwentyNine.empty()) {
    std::set<int> colours{12};
    if (test.rowTwentyNine.back() == '?') colours.insert(15);
    EXPECT_EQ(textColours(entered.text, 29), colours) << test.name;
  }
  // The whole script is played again in a new session, with a change to mode 2 at its end. What is
  // on the screen and what the program holds as its triple could differ, for instance if a refused
  // entry had already replaced it.
  const HeadlessResult redrawn = runKeyScript(test.keys + "2");
  EXPECT_EQ(redrawn.textLines.at(1), test.shown) << test.name << ", as the current triple";
}

// A refusal names the rule it applies, with m and n as the rules made them.
TEST(MnEntry, EntriesGiveATripleOrChangeNothing) {
  // The rules act in turn, and the refusals follow from their order. For 20,4 both are even, so n
  // becomes 5, which shares the factor 5 with 20. For 2,2 n is not above m and is left alone until
  // the parity makes it 3. For 3,20 n first becomes m - 1 = 2, which already has the other parity,
  // so the entry is taken.
  const EntryCase cases[] = {
      {"19,6", "N19,6<Enter><Enter>", enteredLine, modeOneHint},
      {"lower-case n", "n19,6<Enter><Enter>", enteredLine, modeOneHint},
      {"blanks around the numbers", "N 19 , 6 <Enter><Enter>", enteredLine, modeOneHint},
      {"a blank between the numbers", "N19 6<Enter><Enter>", enteredLine, modeOneHint},
      {"blanks between the numbers", "N 19   6 <Enter><Enter>", enteredLine, modeOneHint},
      {"what is typed at the question mark is not used", "N19,6<Enter>7<Enter>", enteredLine, modeOneHint},
      {"an odd n for an odd m moves down", "N19,7<Enter><Enter>", enteredLine, modeOneHint},
      {"m above 100 counts as 100", "N200,3<Enter><Enter>", "A 9991 600 10009 =>", modeOneHint},
      {"n above m becomes m - 1", "N3,20<Enter><Enter>", "A 5 12 13 =>", modeOneHint},
      {"n = 1", "N4,1<Enter><Enter>", "D 15 8 17 =>", modeOneHint},
      {"not coprime", "N6,3<Enter>", baseLine, mnRefusal + "6 und 3 haben den gemeinsamen Teiler 3"},
      {"an even n for an even m moves up to a common factor", "N20,4<Enter>", baseLine,
       mnRefusal + "n wird 5 (andere Parität als m), 20 und 5: Teiler 5"},
      {"the parity makes n 0", "N3,1<Enter>", baseLine,
       mnRefusal + "n wird 0 (andere Parität als m), mindestens 1 nötig"},
      {"m equal to n: the parity moves n above m", "N2,2<Enter>", baseLine,
       mnRefusal + "n wird 3 (andere Parität als m), kleiner als m nötig"},
      {"a fraction", "N19.5,6<Enter>", baseLine, mnRefusal + "m muss ganz sein"},
      {"negative n", "N19,-6<Enter>", baseLine, mnRefusal + "n muss mindestens 1 sein"},
      {"an n far below any whole number of 64 bits", "N5,-1261775000000000000001<Enter>", baseLine,
       mnRefusal + "n muss mindestens 1 sein"},
      {"n rounds to 0", "N19,0.4<Enter>", baseLine, mnRefusal + "n muss mindestens 1 sein"},
      {"one number and a comma", "N5,<Enter>", baseLine,
       mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"one number that is not whole", "N5.5<Enter>", baseLine,
       mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"a letter after a number", "N19,b<Enter>", baseLine,
       mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"an exponent", "N1e1,3<Enter>", baseLine, mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"an empty number", "N,6<Enter>", baseLine, mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"an empty line", "N<Enter>", baseLine, mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"a line up to column 79 refused", "N" + std::string(44, ' ') + "6,3<Enter>", baseLine,
       mnRefusal + "6 und 3 haben den gemeinsamen Teiler 3"},
      {"Esc", "N19,6<Esc>", baseLine, ""},
      {"Esc at the question mark", "N19,6<Enter><Esc>", baseLine, ""},
      {"Esc after a line long enough to run into row 30", "N" + std::string(40, ' ') + "19,6<Enter><Esc>", baseLine,
       ""},
  };
  for (const EntryCase& test : cases) expectEntry(test);
}

// A triple with a common factor is reduced: the row says how, and the Enter after it draws the reduced one.
TEST(TripleEntry, ThreeNumbersGiveATripleOrChangeNothing) {
  // The hypotenuse must come last, while the legs may come in either order. Numbers are digits
  // only, so 5.0 is refused although it is whole. In the case past the range of doubles the
  // hypotenuse is odd and above 2^53 = 9007199254740992, so no double holds it exactly: rounding
  // anywhere on the way would fail the test or the drawn line.
  const EntryCase cases[] = {
      {"20,21,29", "N20,21,29<Enter><Enter>", sChild, modeOneHint},
      {"legs in either order, blanks around the numbers", "N 21 , 20 ,29 <Enter><Enter>", sChild, modeOneHint},
      {"blanks between the numbers", "N20 21 29<Enter><Enter>", sChild, modeOneHint},
      {"blanks and commas mixed", "N20 21,29<Enter><Enter>", sChild, modeOneHint},
      {"leading zeros", "N020,0021,029<Enter><Enter>", sChild, modeOneHint},
      {"the base triple", "SN4,3,5<Enter><Enter>", baseLine, modeOneHint},
      {"the example triple", "N2769,1760,3281<Enter><Enter>", "D 2769 1760 3281 =>", modeOneHint},
      {"past the exact range of doubles", "N7199369738058939,7199369738058940,10181446324101389<Enter><Enter>",
       "S 7199369738058939 7199369738058940 10181446324101389 =>", modeOneHint},
      {"a common factor: how it is reduced", "N6,8,10<Enter>", baseLine, "6, 8, 10 = 2 · (3, 4, 5) ?"},
      {"the legs kept in the order typed", "N8,6,10<Enter>", baseLine, "8, 6, 10 = 2 · (4, 3, 5) ?"},
      {"a common factor: the reduced triple drawn", "SN6,8,10<Enter><Enter>", baseLine, modeOneHint},
      {"a common factor of an S child", "N63,60,87<Enter><Enter>", sChild, modeOneHint},
      {"not a triple", "N5,12,14<Enter>", baseLine, tripleRefusal},
      {"a zero", "N0,1,1<Enter>", baseLine, tripleRefusal},
      {"zeros", "N0,0,0<Enter>", baseLine, tripleRefusal},
      {"a fraction", "N3.5,4,5<Enter>", baseLine, tripleRefusal},
      {"a whole number written with a point", "N3,4,5.0<Enter>", baseLine, tripleRefusal},
      {"four numbers", "N3,4,5,6<Enter>", baseLine, tripleRefusal},
      {"a sign", "N+3,4,5<Enter>", baseLine, tripleRefusal},
      {"a negative leg", "N-3,4,5<Enter>", baseLine, tripleRefusal},
      {"the hypotenuse first", "N5,3,4<Enter>", baseLine, tripleRefusal},
      {"an empty number", "N3,,5<Enter>", baseLine, tripleRefusal},
      {"a blank inside a number makes four", "N3,4,2 9<Enter>", baseLine, tripleRefusal},
      {"Esc at the question mark", "N20,21,29<Enter><Esc>", baseLine, ""},
      {"Esc after a reduction", "N6,8,10<Enter><Esc>", baseLine, ""},
  };
  for (const EntryCase& test : cases) expectEntry(test);
}

// A first letter makes the entry a path out from 3, 4, 5, as the keys A, S and D would walk it.
TEST(PathEntry, LettersGiveTheirTripleOrChangeNothing) {
  // Step by step: S gives 20, 21, 29, A gives 36, 77, 85, and D gives 175, 288, 337.
  const char* const sad = "D 175 288 337 =>";
  // The first character decides how the line is read, as it stands at Enter. "S", taken back and
  // followed by 20,21,29, is read as three numbers, while "1S" starts with a digit and is refused
  // as m,n. The 300 letters reach the question mark, where Esc leaves the old triple.
  const EntryCase cases[] = {
      {"SAD", "NSAD<Enter><Enter>", sad, modeOneHint},
      {"lower case", "Nsad<Enter><Enter>", sad, modeOneHint},
      {"lower-case n", "nSaD<Enter><Enter>", sad, modeOneHint},
      {"blanks around the letters", "N  SAD  <Enter><Enter>", sad, modeOneHint},
      {"a letter taken back", "NSAA<Backspace>D<Enter><Enter>", sad, modeOneHint},
      {"a wrong letter taken back", "NSAX<Backspace>D<Enter><Enter>", sad, modeOneHint},
      {"the letters taken back to a number", "NS<Backspace>20,21,29<Enter><Enter>", sChild, modeOneHint},
      {"one letter", "NS<Enter><Enter>", sChild, modeOneHint},
      {"a letter that is no step", "NSAX<Enter>", baseLine, pathRefusal},
      {"letters that are no steps", "Nabc<Enter>", baseLine, pathRefusal},
      {"letters and a comma", "Na,b<Enter>", baseLine, pathRefusal},
      {"a blank inside the path", "NSA D<Enter>", baseLine, pathRefusal},
      {"a digit after the letters", "NSAD1<Enter>", baseLine, pathRefusal},
      {"a letter after a number", "N1S<Enter>", baseLine,
       mnRefusal + "zwei Zahlen, durch Komma oder Leerzeichen getrennt"},
      {"a path past the room", "N" + std::string(300, 'S') + "<Enter><Esc>", baseLine, ""},
      {"Esc", "NSAD<Esc>", baseLine, ""},
      {"Esc at the question mark", "NSAD<Enter><Esc>", baseLine, ""},
  };
  for (const EntryCase& test : cases) expectEntry(test);
}

// The path entry draws once what the keys draw one step at a time.
TEST(PathEntry, DrawsWhatTheStepKeysDraw) {
  const char* const paths[] = {"S", "SAD", "DDAASS", "ASDASDASDASDASDASDASDASDASDASDASD"};
  for (const std::string path : paths) {
    for (const char* mode : {"1", "4"}) {
      const HeadlessResult stepped = runKeyScript(mode + path);
      // The parentheses make "N" and the path a string first; mode + "N" alone would be a sum of
      // two pointers, which does not compile.
      const HeadlessResult entered = runKeyScript(mode + ("N" + path) + "<Enter><Enter>");
      // Every pixel must agree, so the step-by-step drawings may leave no trace of the triples
      // passed on the way.
      EXPECT_EQ(entered.frame.pixels, stepped.frame.pixels) << mode << path;
      EXPECT_EQ(entered.textLines, stepped.textLines) << mode << path;
    }
  }
}

// 100 and 54 S steps out from the base: 236 and 129 characters as a,b,c.
std::string sStepsText(int steps) {
  Triple triple = baseTriple;
  for (int i = 0; i < steps; ++i) stepS(triple);
  return triple.a.str() + "," + triple.b.str() + "," + triple.c.str();
}

// The prompt is 32 characters long, which leaves 48 cells of row 29 for the entry. Row 30 adds 79,
// its last cell staying free, and that makes the room of 127. The cuts at 48 and 79 in the tables
// follow from this, so a prompt of another length would change them all.
const std::string mnPrompt = "Werte bis etwa 100, 19 .... m,n ";

// Rows 28 to 30, and the triple drawn, after the keys.
struct RoomCase {
  const char* name;
  std::string keys;
  std::string rowTwentyEight;
  std::string rowTwentyNine;
  std::string rowThirty;
};

// After 24 steps of S the drawing's letters fill this much of row 28, so the row holds something
// that a note has to cover and then give back.
const std::string letters24(24, 'S');

// The screen never scrolls, and a note on row 28 stands in the messages' colour, but for the forms'
// note, which is running text.
void expectRoom(const RoomCase& test) {
  const HeadlessResult result = runKeyScript(test.keys);
  ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
  // The mode's heading stands on row 1, and a single scrolled line would push it off.
  EXPECT_EQ(result.textLines.at(0).substr(0, 5), "Modus") << test.name << ": the screen scrolled";
  EXPECT_EQ(result.textLines.at(27), test.rowTwentyEight) << test.name;
  EXPECT_EQ(result.textLines.at(28), test.rowTwentyNine) << test.name;
  EXPECT_EQ(result.textLines.at(29), test.rowThirty) << test.name;
  // An empty row has no colour to check, and the letters belong to the drawing, not to the
  // messages.
  if (!test.rowTwentyEight.empty() && test.rowTwentyEight != letters24) {
    EXPECT_EQ(textColours(result.text, 28), std::set<int>{test.rowTwentyEight == formsNote ? 7 : 12}) << test.name;
  }
}

// While the entry waits, row 28 names the forms besides m,n that the prompt leaves out; the row gets
// back what it held once the entry is answered or cancelled.
TEST(TripleEntry, RowTwentyEightNamesTheOtherFormsWhileTheEntryWaits) {
  // Rows are read without the blanks at their end, so the prompt alone lacks the last blank of
  // mnPrompt.
  const RoomCase cases[] = {
      {"at once", "N", formsNote, "Werte bis etwa 100, 19 .... m,n", ""},
      {"while typing", "N5,", formsNote, mnPrompt + "5,", ""},
      {"over the letters of the drawing", letters24 + "N5", formsNote, mnPrompt + "5", ""},
      {"Esc puts the letters back", letters24 + "N5<Esc>", letters24, "", ""},
      {"gone at the question mark", "N19,6<Enter>", "", mnPrompt + "19,6 19  6               228  325  397 ?", ""},
      {"gone with a refusal", "N3,1<Enter>", "", mnRefusal + "n wird 0 (andere Parität als m), mindestens 1 nötig", ""},
  };
  for (const RoomCase& test : cases) expectRoom(test);
}

// The entry's room is the rest of rows 29 and 30: a character past it is refused and a note says so;
// Enter then refuses the whole entry, which never reads a text cut short.
TEST(TripleEntry, AFullEntryRefusesMoreAndIsNeverReadCut) {
  const std::string deep = sStepsText(100);
  const std::string tooWide = sStepsText(54);
  // The cases below rest on these lengths: both texts are longer than the room of 127, the second
  // by just two characters.
  ASSERT_EQ(deep.size(), 236u);
  ASSERT_EQ(tooWide.size(), 129u);
  // Of the 129 characters two are refused, so one Backspace leaves 126, shown as 48 and 78. That
  // line is read as it stands, and its last number, now three digits short, fits no triple.
  // Letters of a path are all kept and only their echo is shortened: for 200 of them row 30 shows
  // 71 and "...(200)", 79 cells together. Taking 129 letters back to 127 brings the full echo
  // again.
  const RoomCase cases[] = {
      {"237 keys: the note while it is typed", "N" + deep, fullNote, mnPrompt + deep.substr(0, 48),
       deep.substr(48, 79)},
      {"237 keys and Enter: refused, the note gone", "N" + deep + "<Enter>", "", tooLong, ""},
      {"a valid triple of 129 characters: refused", "N" + tooWide + "<Enter>", "", tooLong, ""},
      {"127 characters fit", "N" + tooWide.substr(0, 127) + "<Enter>", "", tripleRefusal, ""},
      {"taken back after the note, the line is read as shown", "N" + tooWide + "<Backspace><Enter>", "", tripleRefusal,
       ""},
      {"the note stays until the entry ends", "N" + tooWide + "<Backspace>", fullNote, mnPrompt + tooWide.substr(0, 48),
       tooWide.substr(48, 78)},
      {"Esc puts back the letters the note covered", letters24 + "N" + tooWide + "<Esc>", letters24, "", ""},
      {"the note over the letters", letters24 + "N" + tooWide, fullNote, mnPrompt + tooWide.substr(0, 48),
       tooWide.substr(48, 79)},
      {"a path's letters take no room", "N" + std::string(200, 's'), formsNote, mnPrompt + std::string(48, 's'),
       std::string(71, 's') + "...(200)"},
      {"a path's echo shortened with its count", "N" + std::string(10000, 'S'), formsNote,
       mnPrompt + std::string(48, 'S'), std::string(69, 'S') + "...(10000)"},
      {"a path's echo as long as the room", "N" + std::string(127, 'A'), formsNote, mnPrompt + std::string(48, 'A'),
       std::string(79, 'A')},
      {"a path's echo taken back into the room", "N" + std::string(129, 'D') + "<Backspace><Backspace>", formsNote,
       mnPrompt + std::string(48, 'D'), std::string(79, 'D')},
  };
  for (const RoomCase& test : cases) expectRoom(test);
}

// Put back pixel for pixel: the frame after Esc is the frame before N.
TEST(TripleEntry, TheNoteLeavesRowTwentyEightAsItWas) {
  const HeadlessResult before = runKeyScript(letters24);
  const HeadlessResult after = runKeyScript(letters24 + "N" + sStepsText(54) + "<Esc>");
  EXPECT_EQ(after.textLines.at(27), letters24);
  // Row 28 begins 27 cell heights down, and only its band of pixels is compared. The ASSERT ends
  // the test at the first pixel that differs.
  for (int y = 27 * cellHeight; y < 28 * cellHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      const auto at = static_cast<std::size_t>(y * frameWidth + x);
      ASSERT_EQ(after.frame.pixels[at], before.frame.pixels[at]) << "at " << x << ", " << y;
    }
  }
}

// Where the rules change a typed m or n, row 28 says, in the messages' colour, what is drawn and why,
// above the answer and its "?"; Esc puts back what the row held, Enter draws. A refusal names every value
// the rules changed, going on on row 30 at a word.
TEST(MnEntry, ChangedValuesAreSaid) {
  // The parity moves n down when m is odd and up when m is even: 5,3 becomes 5,2 and 4,2 becomes
  // 4,3. This comes before the tests for a common factor and for n being at least 1, so 9,3 passes
  // as 9,2, and 0,0 passes as 2,1.
  const std::string parity = "n hat die andere Parität als m";
  // A note lists only what a rule changed. In the longest one 150 is held at 100, 98.4 is rounded
  // to 98, and as 100 is even the parity makes that 99.
  const RoomCase cases[] = {
      {"5,3: n one down", "N5,3<Enter>", "m,n = 5,2: " + parity, mnPrompt + "5,3 5  2   20  21  29 ?", ""},
      {"9,3: the parity takes the common factor away", "N9,3<Enter>", "m,n = 9,2: " + parity,
       mnPrompt + "9,3 9  2   36  77  85 ?", ""},
      {"4,2: n one up", "N4,2<Enter>", "m,n = 4,3: " + parity, mnPrompt + "4,2 4  3   7  24  25 ?", ""},
      {"0,0: m and n both", "N0,0<Enter>", "m,n = 2,1: m mindestens 2, " + parity, mnPrompt + "0,0 2  1   3  4  5 ?",
       ""},
      {"1,1: m alone", "N1,1<Enter>", "m,n = 2,1: m mindestens 2", mnPrompt + "1,1 2  1   3  4  5 ?", ""},
      {"200,3", "N200,3<Enter>", "m,n = 100,3: m höchstens 100",
       mnPrompt + "200,3 100  3             600  9991  10009 ?", ""},
      {"3,20: n above m", "N3,20<Enter>", "m,n = 3,2: n kleiner als m",
       mnPrompt + "3,20 3  2                5  12  13 ?", ""},
      {"19,6.4: n rounded", "N19,6.4<Enter>", "m,n = 19,6: n gerundet",
       mnPrompt + "19,6.4 19  6             228  325  397 ?", ""},
      {"every change at once, the longest note", "N150,98.4<Enter>",
       "m,n = 100,99: m höchstens 100, n gerundet, " + parity,
       mnPrompt + "150,98.4 100  99         199  19800  19801 ?", ""},
      {"19,6 as typed: no note", "N19,6<Enter>", "", mnPrompt + "19,6 19  6               228  325  397 ?", ""},
      {"the note over the letters of the last drawing", letters24 + "N5,3<Enter>", "m,n = 5,2: " + parity,
       mnPrompt + "5,3 5  2   20  21  29 ?", ""},
      {"Esc puts the letters back", letters24 + "N5,3<Enter><Esc>", letters24, "", ""},
      {"Enter draws what the note said", "N5,3<Enter><Enter>", "", modeOneHint, ""},
      {"-5,2: refused, with m and n", "N-5,2<Enter>", "",
       mnRefusal + "m wird 2 (mindestens 2), n wird 3 (andere Parität als m),", "kleiner als m nötig"},
      {"m held at 100, not coprime", "N200,75<Enter>", "",
       mnRefusal + "m wird 100 (höchstens 100), 100 und 75 haben den", "gemeinsamen Teiler 25"},
      {"m held at 100, n moved to a common factor", "N150,4<Enter>", "",
       mnRefusal + "m wird 100 (höchstens 100), n wird 5 (andere Parität als", "m), 100 und 5: Teiler 5"},
      {"6,3: refused as before", "N6,3<Enter>", "", mnRefusal + "6 und 3 haben den gemeinsamen Teiler 3", ""},
  };
  for (const RoomCase& test : cases) expectRoom(test);
}

// The path letters give the entered triple's place in the tree.
TEST(TripleEntry, TheWalkShowsWhereTheTripleSits) {
  const HeadlessResult result = runKeyScript("N7199369738058939,7199369738058940,10181446324101389<Enter><Enter>");
  EXPECT_EQ(result.textLines.at(21), "E 3 4 5");
  // The triple lies 20 steps of S out, and this row has one letter for each.
  EXPECT_EQ(result.textLines.at(23), std::string(20, 'S'));
}

// Rows 29 and 30 while the entry waits at its question mark.
struct AnswerCase {
  const char* name;
  // What stands between N and the first Enter; the test adds both.
  std::string typed;
  std::string rowTwentyNine;
  std::string rowThirty;
};

TEST(TripleEntry, TheAnswerFollowsTheEchoWithoutScrolling) {
  // These are 51 characters: 48 end row 29, and the last three, 389, open row 30 with the answer
  // behind them.
  const std::string long20S = "7199369738058939,7199369738058940,10181446324101389";
  // The answer follows the echo while both fit before the last cell of row 30; otherwise the echo
  // goes and the answer starts on row 29. In the fourth case the 115 typed characters leave 12 of
  // the 127 cells, too few for the answer. A shortened echo fills the room to its end, so its
  // answer stands alone as well, and a long one runs on into row 30.
  const AnswerCase cases[] = {
      {"on row 29 as m,n is", "20,21,29", mnPrompt + "20,21,29   20  21  29 ?", ""},
      {"m,n as before", "19,6", mnPrompt + "19,6 19  6               228  325  397 ?", ""},
      {"an echo that runs on into row 30", long20S, mnPrompt + long20S.substr(0, 48),
       "389" + std::string(11, ' ') + " 7199369738058939  7199369738058940  10181446324101389 ?"},
      {"an answer that would reach the screen's last cell stands alone on row 29",
       std::string(100, ' ') + "20,21,29" + std::string(7, ' '), std::string(14, ' ') + " 20  21  29 ?", ""},
      {"an m,n answer the same", std::string(110, ' ') + "19,6", " 19  6         228  325  397 ?", ""},
      {"a path's answer after its letters", "SAD", mnPrompt + "SAD        175  288  337 ?", ""},
      {"a path's answer after a shortened echo stands alone", std::string(300, 'S'),
       std::string(14, ' ') + " 1.62808946993702786E+230  1.62808946993702786E+230  2.30246620914", "17682E+230 ?"},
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
  // Three more than the room of 127, so the last three must not show.
  const std::string ones(130, '1');
  const HeadlessResult full = runKeyScript("N" + ones);
  EXPECT_EQ(full.textLines.at(0).substr(0, 5), "Modus");
  EXPECT_EQ(full.textLines.at(28), mnPrompt + ones.substr(0, 48));
  EXPECT_EQ(full.textLines.at(29), ones.substr(0, 79));
  // The 49th character is the first on row 30. Two Backspaces remove it and the one in the last
  // column of row 29, and the 2 then goes into that column.
  const HeadlessResult erased = runKeyScript("N" + ones.substr(0, 49) + "<Backspace><Backspace>2");
  EXPECT_EQ(erased.textLines.at(28), mnPrompt + ones.substr(0, 47) + "2");
  EXPECT_EQ(erased.textLines.at(29), "");
}

TEST(MnEntry, TheEnteredTripleIsWhereTheNextStepStarts) {
  const HeadlessResult result = runKeyScript("N19,6<Enter><Enter>A");
  // From the entered triple with its legs in order, 228, 325, 397, the A step gives 228 - 2 · 325
  // + 2 · 397 = 372 as one leg. The entered triple moves down to row 3 and loses its arrow.
  EXPECT_EQ(result.textLines.at(1), "A 925 372 997 =>");
  EXPECT_EQ(result.textLines.at(2), "D 325 228 397");
}

// Mode 5 does not empty the command itself, so without the entry's doing so the space would ask again.
TEST(MnEntry, InModeFiveAKeyAfterTheEntryDoesNothing) {
  // The 1 at the end changes to mode 1, where row 2 names the current triple. Had the space opened
  // the entry again, the 1 would have been typed into it and no such row drawn.
  const HeadlessResult result = runKeyScript("5N19,6<Enter><Enter> 1");
  EXPECT_EQ(result.textLines.at(1), enteredLine);
}

}  // namespace
