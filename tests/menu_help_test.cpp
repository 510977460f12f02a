// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "pages/help.h"
#include "pages/menu.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// Checks the menu bar and the help page as text cells, colours, cursor position and pixels. The
// tests first put other text on the screen or draw twice, so that they see what a drawing covers,
// what it leaves alone and whether repeating it changes anything. The last test goes through a
// whole key script instead and looks at the rows left at the end.
TEST(MenuTest, WordsWithHotLettersEveryEightColumns) {
  Screen screen;
  setColour(screen, 4);
  printText(screen, std::string(80, 'X'));
  showMenu(screen);
  showMenu(screen);
  EXPECT_EQ(writtenRow(screen.text, 1),
            "Modus   Eingang A-Folge S-Folge D-Folge Retour  Beisp.  Text    Quitt   XXXXXXXX");
  // Nine words of eight columns fill 72. Column 9 gives 9 % 8 == 1 and is a hot letter in colour
  // 11, column 10 is plain 7. Column 73 would also give 1, so the test for the columns past the
  // bar has to come first.
  for (int column = 1; column <= textColumns; ++column) {
    const int colour = column > 72 ? 4 : column % 8 == 1 ? 11 : 7;
    EXPECT_EQ(cellAt(screen.text, 1, column).colour, colour) << "column " << column;
  }
  EXPECT_EQ(writtenRow(screen.text, 2), "") << "the end word is not shown";
  // The bar leaves the cursor at the start of row 2 and the colour at 7, although 4 was set before
  // it was drawn.
  EXPECT_EQ(textRow(screen), 2);
  EXPECT_EQ(screen.textCursor.column, 1);
  EXPECT_EQ(screen.textColour, 7);
}

// The bar is painted once and copied in after; each time its cells cover what lay there and the columns
// after it keep theirs.
TEST(MenuTest, EveryBarPaintsTheSamePixelsOverWhateverLayThere) {
  Screen screen;
  const auto barRows = [&screen] {
    const auto& pixels = screen.frame.pixels;
    // Pixels lie row after row, so the first cellHeight * frameWidth of them are text row 1. They
    // are copied because the screen is drawn on again before they are compared.
    return std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + cellHeight * frameWidth);
  };
  showMenu(screen);
  // The bar on a fresh screen is the reference for both rounds.
  const std::vector<std::uint8_t> onClear = barRows();
  for (int round = 0; round < 2; ++round) {
    // showMenu leaves the cursor on row 2 and the colour at 7, so both are set again before each
    // round; otherwise the # signs would miss the bar's row.
    setTextCursor(screen, 1, 1);
    setColour(screen, 4);
    printText(screen, std::string(80, '#'));
    // Taken between the text and the bar, this holds what the columns after the bar must still
    // show.
    const std::vector<std::uint8_t> text = barRows();
    showMenu(screen);
    const std::vector<std::uint8_t> overText = barRows();
    for (std::size_t at = 0; at < overText.size(); ++at) {
      // The remainder is the pixel's x within its line, and 72 * cellWidth is the first x to the
      // right of the bar.
      const bool inBar = at % frameWidth < 72 * cellWidth;
      ASSERT_EQ(overText[at], inBar ? onClear[at] : text[at]) << "round " << round << " at pixel " << at;
    }
  }
}

// The text on rows 3 to 26, and below it, on rows 28 and 29, the keys the menu bar does not show.
TEST(HelpTest, PageFillsRowsThreeToTwentySixAndNamesTheOtherKeysBelow) {
  struct Line {
    int row;
    std::string_view text;
  };
  // The empty entries matter as well: rows 17, 23, 27 and 30 must have nothing written on them.
  // The text is in code page 437, one byte per character, so its size is also its width in
  // columns.
  const Line page[] = {
      {3, "Grafik-Demo der verschiedenen Tripelfolgen A,S,D mit 4 (5) Darstellungen,"_cp437},
      {4, "hier 'Modus' genannt. Alle ASD-Kombinationen und Wahl mit M oder 1-4 möglich."_cp437},
      {5, "Fast selbsterklärend, kann man mit den Modi (Konstruktionen) recht gut"_cp437},
      {6, "erkennen, welche Abhängigkeiten Basisdreieck und Folgedreiecke aufweisen."_cp437},
      {7, "Modus 1: Alle Rechtecke 2a*2b, deren Mittelpunkte auf einer Geraden unter 45°"_cp437},
      {8, "liegen, bestehen aus je 8 gleichen Tripeln. Die Mitten haben die Koordinaten"_cp437},
      {9, "x0=c und y0=c."_cp437},
      {10, "Ganz allgemein ist wichtig: Die c-Differenzen zweier Folgetripel sind die"_cp437},
      {11, "Summen bezw. Differenzen der Werte a und b. Etwa... 17-5 = 8+4 = 15-3 ..."_cp437},
      {12, "Zu Modus 2: Eigentlich sind es 2 um 90° gedrehte Rechtecke, die benutzt"_cp437},
      {13, "werden. Um zu viele Linien zu vermeiden, kreierte ich dieses 'Kreuz'."_cp437},
      {14, "Modus 3 liefert Folgen von Quadraten ... c² und (a+b)² bezw. (a-b)²...."_cp437},
      {15, "Modus 4 zeigt Vorschau und Größenvergleich der Tripel. Winkel beachten."_cp437},
      {16, "Modus 5 Geometrie nach M. Tessmar ohne Eingabe von ASD, siehe dort."_cp437},
      {17, ""},
      {18, "Berechnung:                       Quelltext in Auszügen"_cp437},
      {19, "Folge D:   x=c-a  y=c+b  c=x+y+sqr(2*x*y)  a=c-y  b=c-x"_cp437},
      {20, "Folge S:   x=c+a  y=c+b  c=x+y+sqr(2*x*y)  a=c-x  b=c-y"_cp437},
      {21, "Folge A:   x=c+a  y=c-b  c=x+y+sqr(2*x*y)  a=c-x  b=c-y"_cp437},
      {22, "Retour :   x=c-a  y=c-b  c=x+y-sqr(2*x*y)  a=abs(c-x)  b=abs(c-y)"_cp437},
      {23, ""},
      {24, "Mathematisch interessant ist, daß R mit der negativen Wurzel aus jedem der"_cp437},
      {25, "3 möglichen Dreiecke immer das gleiche Basisdreieck liefert. - Wieder gilt:"_cp437},
      {26, "Für Berechnung a<b, für Ausgabe dagegen a=ungerade, b=gerade !"_cp437},
      {27, ""},
      {28, "Weitere Tasten: N nimmt auch a,b,c, eine Zahl oder einen Weg aus ASD; C löscht"_cp437},
      {29, "I Steckbrief des Tripels, Z seine Zweige (Kinder und Enkel), U Übungsfragen"_cp437},
      {30, ""},
  };
  Screen screen;
  showMenu(screen);
  showHelp(screen);
  // Drawing the page a second time must give the same rows, with nothing scrolled or left over.
  showHelp(screen);
  for (const Line& line : page) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    EXPECT_EQ(writtenRow(screen.text, line.row), line.text);
    // Columns count from 1, and the colour is checked only as far as the text reaches, so an empty
    // row has no cell to check.
    for (std::size_t column = 1; column <= line.text.size(); ++column) {
      EXPECT_EQ(cellAt(screen.text, line.row, static_cast<int>(column)).colour, 7);
    }
  }
  // The cursor ends on the blank row between the text and the two rows of keys.
  EXPECT_EQ(textRow(screen), 27);
  EXPECT_EQ(screen.textCursor.column, 1);
}

// Q writes its words on row 29 over the keys' row, which it clears first, and the screen never scrolls.
TEST(HelpTest, QuitOnThePageStandsAloneOnItsRow) {
  // T opens the page and Q quits from it. The lines of the result count from 0, so at(27) is row
  // 28 and at(28) is row 29. Had the screen scrolled, the menu bar would no longer be at index 0.
  const HeadlessResult result = runKeyScript("TQ");
  EXPECT_EQ(result.textLines.at(0).substr(0, 5), "Modus");
  EXPECT_EQ(result.textLines.at(27).substr(0, 15), "Weitere Tasten:");
  EXPECT_EQ(result.textLines.at(28), " - Ende -");
  EXPECT_EQ(result.textLines.at(29), "");
}

}  // namespace
