// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "script_rows.h"
#include "test_helpers.h"

namespace {

// A fixed label keeps its cell, but no digit may stand in it or right next to it.
TEST(Labels, LeftOutWhereTheyWouldTouchANumber) {
  const ScriptCase cases[] = {
      {"mode 4 at the base: all four labels",
       "4",
       {{6, std::string(47, ' ') + "30°"},
        {17, std::string(47, ' ') + "45°"},
        {22, std::string(42, ' ') + "Vorschau"},
        {26, std::string(42, ' ') + "Aktuell =>"}}},
      {"one blank between a number and the label",
       walkOutScript("4", 'S', 18),
       {{6, "S 36361380737781 36361380737780 51422757785981 30°"}}},
      {"a digit in the cell before the label",
       "4N40458794485368,167381376976705,172201740437857<Enter><Enter>",
       {{6, "A 96104514928273 30818067563064 100924878389425"}}},
      {"19 S: every digit of the second pass line shows",
       walkOutScript("4", 'S', 19),
       {{6, "S 211929657785303 211929657785304 299713796309065"},
        {17, "S 803761 803760 1136689" + std::string(24, ' ') + "45°"}}},
      {"after 100 A the mode digit still follows Modus",
       walkOutScript("1", 'A', 100),
       {{1, "Modus1  Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt"}, {2, "A 203 20604 20605 =>"}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
}

// Nor may a label stand over a letter of the way: the letters are the result as much as the numbers.
TEST(Labels, LeftOutWhereTheyWouldCoverPathLetters) {
  const std::string modeOneHint = "Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!";
  const std::string sLetters(80, 'S');
  const ScriptCase cases[] = {
      {"mode 1: a way that ends before the hint keeps it",
       walkOutScript("1", 'S', 27),
       {{29, std::string(27, 'S') + modeOneHint}}},
      {"mode 1: a way that reaches the hint's cells", walkOutScript("1", 'S', 28), {{29, std::string(28, 'S')}}},
      {"mode 1: the hint left out, all 30 letters shown", walkOutScript("1", 'S', 30), {{29, std::string(30, 'S')}}},
      {"mode 1: the hint left out, the letters fill the row", walkOutScript("1", 'S', 80), {{29, sLetters}}},
      {"mode 1: the hint left out beside the count of a longer way",
       walkOutScript("1", 'S', 2500),
       {{29, "(2500)..." + std::string(71, 'S')}}},
  };
  for (const ScriptCase& test : cases) expectRows(test);
}

}  // namespace
