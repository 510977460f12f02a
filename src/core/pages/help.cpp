// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/help.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "notation/colour_roles.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"

namespace {

// Writes the help text one line to a row from row 3, then two rows of keys at fixed places below
// it. The 24 lines end on row 26, which leaves the cursor on row 27, and the keys start on row 28.
// These numbers depend on each other: a line added here moves the cursor's last row and runs
// towards the keys, while the compile-time check looks only at the keys' own rows and widths.
constexpr std::string_view helpLines[] = {
    "Grafik-Demo der verschiedenen Tripelfolgen A,S,D mit 4 (5) Darstellungen,"_cp437,
    "hier 'Modus' genannt. Alle ASD-Kombinationen und Wahl mit M oder 1-4 möglich."_cp437,
    "Fast selbsterklärend, kann man mit den Modi (Konstruktionen) recht gut"_cp437,
    "erkennen, welche Abhängigkeiten Basisdreieck und Folgedreiecke aufweisen."_cp437,
    "Modus 1: Alle Rechtecke 2a*2b, deren Mittelpunkte auf einer Geraden unter 45°"_cp437,
    "liegen, bestehen aus je 8 gleichen Tripeln. Die Mitten haben die Koordinaten"_cp437,
    "x0=c und y0=c."_cp437,
    "Ganz allgemein ist wichtig: Die c-Differenzen zweier Folgetripel sind die"_cp437,
    "Summen bezw. Differenzen der Werte a und b. Etwa... 17-5 = 8+4 = 15-3 ..."_cp437,
    "Zu Modus 2: Eigentlich sind es 2 um 90° gedrehte Rechtecke, die benutzt"_cp437,
    "werden. Um zu viele Linien zu vermeiden, kreierte ich dieses 'Kreuz'."_cp437,
    "Modus 3 liefert Folgen von Quadraten ... c² und (a+b)² bezw. (a-b)²...."_cp437,
    "Modus 4 zeigt Vorschau und Größenvergleich der Tripel. Winkel beachten."_cp437,
    "Modus 5 Geometrie nach M. Tessmar ohne Eingabe von ASD, siehe dort."_cp437,
    ""_cp437,
    "Berechnung:                       Quelltext in Auszügen"_cp437,
    "Folge D:   x=c-a  y=c+b  c=x+y+sqr(2*x*y)  a=c-y  b=c-x"_cp437,
    "Folge S:   x=c+a  y=c+b  c=x+y+sqr(2*x*y)  a=c-x  b=c-y"_cp437,
    "Folge A:   x=c+a  y=c-b  c=x+y+sqr(2*x*y)  a=c-x  b=c-y"_cp437,
    "Retour :   x=c-a  y=c-b  c=x+y-sqr(2*x*y)  a=abs(c-x)  b=abs(c-y)"_cp437,
    ""_cp437,
    "Mathematisch interessant ist, daß R mit der negativen Wurzel aus jedem der"_cp437,
    "3 möglichen Dreiecke immer das gleiche Basisdreieck liefert. - Wieder gilt:"_cp437,
    "Für Berechnung a<b, für Ausgabe dagegen a=ungerade, b=gerade !"_cp437,
};

// The keys the menu bar does not show, below the text. None reaches column 80: writing row 30's last cell
// scrolls the screen.
struct KeysRow {
  // Counted from 1, as printAt takes it.
  int row;
  // In code page 437 a character is one byte, so size() is the number of columns taken, umlauts
  // included.
  std::string_view text;
};

constexpr KeysRow keysRows[] = {
    {28, "Weitere Tasten: N nimmt auch a,b,c, eine Zahl oder einen Weg aus ASD; C löscht"_cp437},
    {29, "I Steckbrief des Tripels, Z seine Zweige (Kinder und Enkel), U Übungsfragen"_cp437},
};

// Evaluated by the compiler, so a key row that is too long or misplaced stops the build. A text of
// 79 characters passes and ends in column 79; one of 80 would fill the last cell and is refused.
// The 27 is the row where the help text leaves the cursor, written out here and not derived from
// helpLines.
constexpr bool keysRowsFit() {
  return std::all_of(std::begin(keysRows), std::end(keysRows), [](const KeysRow& keys) {
    return keys.row > 27 && keys.row <= textRows && keys.text.size() < textColumns;
  });
}
static_assert(keysRowsFit(), "the rows of keys lie below the text and end before the last column");

}  // namespace

// The text in the current colour from row 3 on, the keys in the text colour; the cursor ends at row 27,
// column 1.
void showHelp(Screen& screen) {
  setTextCursor(screen, 3, 1);
  for (const std::string_view line : helpLines) {
    printText(screen, line);
    endLine(screen);
  }
  // Kept before the keys are printed, because printAt moves the cursor. Only the cursor is put
  // back afterwards; the colour is not.
  const TextCursor end = screen.textCursor;
  for (const KeysRow& keys : keysRows) printAt(screen, keys.row, 1, textColour, keys.text);
  screen.textCursor = end;
}
