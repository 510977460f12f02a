// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/shown_description.h"

#include <gtest/gtest.h>

#include <string>

#include "hosts/headless/headless_session.h"

namespace {

// Checks the sentence that describes a shown page, in German and in English. Each script of the
// table is played in a headless session, the page it leaves is taken from the result, and both
// sentences are compared with the expected ones. The title, a later facts page and a triple very
// far out are built by hand instead and go straight to shownDescription.
struct DescribedPage {
  std::string script;
  std::string german;
  std::string english;
};

// Each page as a key script leaves it at its last wait.
const DescribedPage describedPages[] = {
    {"1", "Modus 1: Rechtecke 2a × 2b von 3, 4, 5", "Mode 1: rectangles 2a × 2b of 3, 4, 5"},
    {"2", "Modus 2: Kreuz aus zwei Rechtecken von 3, 4, 5", "Mode 2: cross of two rectangles of 3, 4, 5"},
    {"3", "Modus 3: Quadrate c², (a + b)² und (b − a)² von 3, 4, 5",
     "Mode 3: squares c², (a + b)² and (b − a)² of 3, 4, 5"},
    {"4", "Modus 4: Vorschau und Größenvergleich von 3, 4, 5", "Mode 4: preview and size comparison of 3, 4, 5"},
    {"5", "Modus 5: Konstruktion am Einheitskreis, für jedes Tripel dasselbe Bild; Tripel 3, 4, 5",
     "Mode 5: unit-circle construction, the same picture for every triple; triple 3, 4, 5"},
    {"S", "Modus 1: Rechtecke 2a × 2b von 20, 21, 29 und seinen Vorfahren bis 3, 4, 5; Weg S",
     "Mode 1: rectangles 2a × 2b of 20, 21, 29 and its ancestors down to 3, 4, 5; path S"},
    {"SA3", "Modus 3: Quadrate c², (a + b)² und (b − a)² von 36, 77, 85 und seinen Vorfahren bis 3, 4, 5; Weg SA",
     "Mode 3: squares c², (a + b)² and (b − a)² of 36, 77, 85 and its ancestors down to 3, 4, 5; path SA"},
    {"N65<Enter>", "Liste der primitiven Tripel mit der Zahl 65, Seite 1",
     "List of the primitive triples that contain 65, page 1"},
    {"N20,21,29<Enter><Enter>I", "Steckbrief von 20, 21, 29", "Facts of 20, 21, 29"},
    {"Z", "Zweige von 3, 4, 5", "Branches of 3, 4, 5"},
    {"T", "Text mit den Formeln zu den Modi 1 bis 5", "Text with the formulas of modes 1 to 5"},
    {"N", "Modus 1: Rechtecke 2a × 2b von 3, 4, 5; die Eingabe wartet",
     "Mode 1: rectangles 2a × 2b of 3, 4, 5; an entry waits"},
    {"Q", "Modus 1: Rechtecke 2a × 2b von 3, 4, 5; Programm beendet",
     "Mode 1: rectangles 2a × 2b of 3, 4, 5; the program has ended"},
    {"U4711<Enter>", "Übungsfragen, Übung Nr. 4711", "Practice questions, set 4711"},
};

// Take "SA3": S leads from 3, 4, 5 to 20, 21, 29, A from there to 36, 77, 85, and 3 changes the
// mode, so the sentence must name the new mode, the triple with its ancestors, and the way SA.
TEST(ShownDescriptionTest, SaysEachPageInGermanAndEnglish) {
  for (const DescribedPage& page : describedPages) {
    const ShownPage shown = runKeyScript(page.script).shown;
    EXPECT_EQ(shownDescription(shown, Language::german), page.german) << page.script;
    EXPECT_EQ(shownDescription(shown, Language::english), page.english) << page.script;
  }
}

// A ShownPage with nothing filled in is the title picture.
TEST(ShownDescriptionTest, TitleAndLaterPages) {
  EXPECT_EQ(shownDescription(ShownPage{}, Language::german), "Titelbild: quolvane, pythagoreische Tripel als Baum");
  EXPECT_EQ(shownDescription(ShownPage{}, Language::english), "Title: quolvane, Pythagorean triples as a tree");
  // The page field counts from 0, so 1 reads as page 2. The first facts page carries no number, as
  // the table's sentence for 20, 21, 29 shows.
  const ShownPage secondFactsPage{.kind = ShownPage::Kind::facts, .triple = {3, 4, 5}, .page = 1};
  EXPECT_EQ(shownDescription(secondFactsPage, Language::german), "Steckbrief von 3, 4, 5, Seite 2");
  EXPECT_EQ(shownDescription(secondFactsPage, Language::english), "Facts of 3, 4, 5, page 2");
}

// A way of half a million steps is read as its runs, not letter by letter.
TEST(ShownDescriptionTest, LongWaysAsRuns) {
  // The odd leg is 2k + 1 with k = 500000, and such a triple lies k - 1 = 499999 steps of A out.
  // The even leg is 2k(k + 1) = 500001000000, one less than the hypotenuse.
  const ShownPage far{.kind = ShownPage::Kind::drawing, .triple = {1000001, 500001000000, 500001000001}};
  EXPECT_EQ(shownDescription(far, Language::english),
            "Mode 1: rectangles 2a × 2b of 1000001, 500001000000, 500001000001 and its ancestors down to 3, 4, 5; "
            "path A*499999");
}

}  // namespace
