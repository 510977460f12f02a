// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "script_rows.h"

namespace {

// Runs key scripts through the headless host and checks what the command loop leaves on the text
// screen. The table of scripts compares chosen rows through expectRows, while the later tests call
// runKeyScript themselves because they look at the exit status, the errors and a walk limit of
// their own. A script's keys are read in order and each step builds on the triple before it, so
// the order of letters in a script matters.
const char* const menuBar = "Modus1  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt";
const char* const modeOneHint = "                           Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";

// The nine characters of " - Ende -" take the place of the hint's first nine, which are all
// blanks, so the rest of the hint keeps its columns. Only a Q over the mode-1 hint leaves this
// row; in mode 2 or after a refusal the words stand alone.
const std::string endOverHint = " - Ende -" + std::string(modeOneHint).substr(9);

// S steps whose walks a key stops after their first pass, so that the screen shows one pass line.
std::string sStepsStopped(int count) { return repeated("[SX]", count); }

TEST(CommandLoop, KeyScriptsGiveTheseRows) {
  // The current triple stands on row 2 and its ancestors below it: SADAD has five letters, so six
  // pass lines fill rows 2 to 7, row 8 is blank and the letters land on row 9. Five R undo those
  // letters and a sixth finds the base, which stays. The scan codes 0x73, 0x71 and 0x74 equal the
  // character codes of s, q and t, so upper-casing a key's second byte without a check would turn
  // them into commands.
  const ScriptCase cases[] = {
      {"first pass draws the base without a key",
       "",
       {{1, menuBar}, {2, "E 3 4 5 =>"}, {3, ""}, {4, ""}, {5, ""}, {29, modeOneHint}}},
      {"S child: even leg printed second", "S", {{2, "S 21 20 29 =>"}, {3, "E 3 4 5"}, {4, ""}, {5, "S"}}},
      {"lower case acts as capital", "a", {{2, "A 5 12 13 =>"}, {3, "E 3 4 5"}, {5, "A"}}},
      {"D child", "D", {{2, "D 15 8 17 =>"}, {5, "D"}}},
      {"two S steps", "SS", {{2, "S 119 120 169 =>"}, {3, "S 21 20 29"}, {4, "E 3 4 5"}, {6, "SS"}}},
      {"example triple: six pass lines and the letters",
       "B",
       {{2, "D 2769 1760 3281 =>"},
        {3, "A 273 736 785"},
        {4, "D 175 288 337"},
        {5, "A 77 36 85"},
        {6, "S 21 20 29"},
        {7, "E 3 4 5"},
        {8, ""},
        {9, "SADAD"}}},
      {"R at the base draws the base again", "R", {{2, "E 3 4 5 =>"}, {4, ""}}},
      {"R steps back", "SAR", {{2, "S 21 20 29 =>"}, {3, "E 3 4 5"}}},
      {"six R from the example end at the base", "BRRRRRR", {{2, "E 3 4 5 =>"}}},
      {"E after steps", "SSE", {{2, "E 3 4 5 =>"}}},
      {"C restarts at the base", "SC", {{2, "E 3 4 5 =>"}}},
      {"space after a walk does nothing", "A ", {{2, "A 5 12 13 =>"}}},
      {"L + - and a space after them do nothing", "SL+- ", {{2, "S 21 20 29 =>"}}},
      {"cursor up re-runs an emptied command", "S<Up>", {{2, "S 21 20 29 =>"}}},
      {"cursor right reads as M",
       "<Right>",
       {{1, "Modus2  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"}}},
      {"page up reads as I, the facts", "S<PgUp>", {{2, "Steckbrief: m = 5, n = 2"}}},
      {"shift F7 reads as Z, the branches", "S<Shift+F7>", {{2, "Zweige  Tiefe 1, Weg von 3, 4, 5: S"}}},
      {"M five times returns to mode 1", "MMMMM", {{1, menuBar}, {29, modeOneHint}}},
      {"4 in mode 4 redraws mode 4",
       "44",
       {{1, "Modus4  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"}}},
      {"mode 5: A and a space step twice", "5A 1", {{2, "A 7 24 25 =>"}}},
      {"mode 1: A and a space step once", "A 1", {{2, "A 5 12 13 =>"}}},
      {"keys typed during the title are kept", "[A]", {{2, "A 5 12 13 =>"}}},
      {"a group typed during the title ends there: the next key waits for its drawing",
       "[A]S",
       {{2, "S 55 48 73 =>"}, {3, "A 5 12 13"}, {4, "E 3 4 5"}, {6, "AS"}}},
      {"a key during a walk stops it and is dropped", "[AS]", {{2, "A 5 12 13 =>"}, {3, ""}, {4, "A"}}},
      {"a key group later in the script", "S[SA]", {{2, "S 119 120 169 =>"}, {3, ""}, {4, "S"}}},
      {"Q ends with its words", "2Q", {{29, " - Ende -"}}},
      {"Q after a refusal takes the whole row", "N3,4,6<Enter>Q", {{29, " - Ende -"}}},
      {"a scan code that upper-casing makes S is no command", "S<#73>", {{2, "S 21 20 29 =>"}, {29, modeOneHint}}},
      {"nor one that it makes Q", "S<#71>", {{2, "S 21 20 29 =>"}, {29, modeOneHint}}},
      {"nor one that it makes T", "S<#74>", {{2, "S 21 20 29 =>"}, {3, "E 3 4 5"}}},
      {"page down reads as Q, over the mode-1 hint", "<PgDn>A", {{29, endOverHint.c_str()}}},
      {"a pass line with exponents of four digits keeps to its row",
       sStepsStopped(1330),
       {{2, "S 5.365251237576742E+1018 5.365251237576742E+1018 7.5876110657200613E+1018 =>"}, {3, ""}, {4, "S"}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
}

// 999,999 A steps out from the base: its walk takes a million passes.
const std::string aChainEntry = "N2000001,2000002000000,2000002000001<Enter><Enter>";

// A drawing n S steps out polls the keyboard n times, once in each pass but the base's.
TEST(CommandLoop, WalkLimitEndsLongWalks) {
  struct LimitCase {
    const char* name;
    std::string script;
    // Counts the keyboard polls of one walk, not of the whole script: 19 S steps poll 1 + 2 + ...
    // + 19 = 190 times in all and still pass a limit of 20.
    double walkLimit;
    // 0 when the script's keys were used up, even if the last walk was cut short; 3 when a cut
    // walk left a key unread.
    int exitStatus;
    bool limited;
  };
  // With a limit of 20, the 19th S polls 19 times and reaches the base, while the 20th polls 20
  // times and is stopped. A 21st S in the script is then never read, which turns status 0 into 3.
  const LimitCase cases[] = {
      {"20 S steps walk back to the base", std::string(20, 'S'), 2000, 0, false},
      {"one poll fewer than the limit walks back to the base", std::string(19, 'S'), 20, 0, false},
      {"as many polls as the limit stop the walk; no keys left", std::string(20, 'S'), 20, 0, true},
      {"one poll more: the walk before stops, its next key left unread", std::string(21, 'S'), 20, 3, true},
      {"a million passes run into the limit; no keys left", aChainEntry, 2000, 0, true},
      {"a million passes run into the limit; a key left unread", aChainEntry + "A", 2000, 3, true},
  };
  for (const LimitCase& test : cases) {
    const HeadlessResult result = runKeyScript(test.script, "2024-03-05", test.walkLimit);
    EXPECT_EQ(result.exitStatus, test.exitStatus) << test.name;
    // A stopped walk must leave an error text even where the status is 0, so the status alone
    // would not show that the limit was met.
    EXPECT_EQ(result.errors.empty(), !test.limited) << test.name;
  }
}

TEST(CommandLoop, KeysDuringEveryDeepDrawingKeepTheLoopAlive) {
  // Each group starts an S step and stops its walk with X, which is dropped, so the path grows to
  // 210 letters without 210 full walks. E, 2 and Q must still be obeyed afterwards.
  const HeadlessResult result = runKeyScript(sStepsStopped(210) + "E2Q", "2024-03-05", 2000);
  EXPECT_EQ(result.exitStatus, 0) << result.errors;
  // textLines counts from 0, so index 28 is row 29. Mode 2 has no mode-1 hint there, hence the
  // bare words.
  EXPECT_EQ(result.textLines.at(28), " - Ende -");
}

}  // namespace
