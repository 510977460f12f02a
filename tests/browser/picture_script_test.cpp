// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "../tree_matrices.h"
#include "hosts/headless/headless_session.h"
#include "pages/picture_script.h"
#include "pages/shown_page.h"
#include "practice/practice_set.h"
#include "triples/triple.h"

namespace {

// S, A and D in turn: the numbers grow as fast as on any mixed way.
std::string mixedWay(std::size_t letters) {
  std::string way;
  // Five letters give SADSA.
  for (std::size_t i = 0; i < letters; ++i) way += "SAD"[i % 3];
  return way;
}

std::string entered(const std::string& line) { return "N" + line + "<Enter><Enter>"; }

TEST(PictureScript, TheModeDigitThenTheWayOutOrTheTriple) {
  // These lengths lie on either side of a limit: up to 49 letters the way is typed as single keys,
  // from 50 it goes through the N entry.
  const std::string way49 = mixedWay(49);
  const std::string way50 = mixedWay(50);
  // Each A adds 2 to the odd leg, starting from 3. In the last case 180005 = 3 + 2 * 90001, so
  // 90,001 letters are one too many and the three numbers are entered instead.
  const struct {
    const char* name;
    int mode;
    Triple triple;
    std::string script;
  } cases[] = {
      {"the base triple", 1, baseTriple, "1"},
      {"an S child in mode 2", 2, {20, 21, 29}, "2S"},
      {"the example triple in mode 4", 4, exampleTriple, "4SADAD"},
      {"a way typed as keys", 3, byMatrices(way49), "3" + way49},
      {"a longer way typed into the N entry", 3, byMatrices(way50), "3" + entered(way50)},
      {"the way of 2,001 letters", 1, byMatrices(std::string(2001, 'A')), "1" + entered(std::string(2001, 'A'))},
      {"the longest way spelt out", 5, byMatrices(std::string(maxAddressLetters, 'A')),
       "5" + entered(std::string(maxAddressLetters, 'A'))},
      {"one step longer: the triple instead", 5, byMatrices(std::string(maxAddressLetters + 1, 'A')),
       "5" + entered("180005,16200900012,16200900013")},
  };
  for (const auto& test : cases) EXPECT_EQ(pictureScript(test.mode, test.triple), test.script) << test.name;
}

// What a reload of the address shows: the script of the state after some keys must draw the same screen.
TEST(PictureScript, RebuildsThePicture) {
  std::string stepped2001;
  for (const char letter : mixedWay(2000)) stepped2001 += std::string("[") + letter + "X]";
  const std::string scripts[] = {
      "SAD2",
      "B4",
      "BRRA3",
      "5AS",
      "N19,6<Enter><Enter>",
      "MMM",
      "N8020012,4005,8020013<Enter><Enter>3",
      "4" + mixedWay(10),
      stepped2001 + "D",
      entered(mixedWay(10000)) + "2",
  };
  for (const std::string& keys : scripts) {
    const HeadlessResult shown = runKeyScript(keys);
    const std::string script = pictureScript(shown.state.mode, shown.state.triple);
    // The way the program carries must spell what the walk back finds.
    EXPECT_EQ(pictureScript(shown.state.mode, shown.state.triple, shown.state.place), script) << keys.substr(0, 60);
    const HeadlessResult rebuilt = runKeyScript(script);
    EXPECT_EQ(rebuilt.frame.pixels, shown.frame.pixels) << keys.substr(0, 60) << " against " << script.substr(0, 60);
    EXPECT_EQ(rebuilt.textLines, shown.textLines) << keys.substr(0, 60) << " against " << script.substr(0, 60);
  }
}

TEST(PictureScript, AWalkStoppedByAKeyStillGivesTheWholeWay) {
  // The typed S and the one step walked before x stops it make the way SS.
  const HeadlessResult result = runKeyScript("4S[Sx]");
  EXPECT_EQ(pictureScript(result.state.mode, result.state.triple), "4SS");
}

// The list, the facts, the branches and the help page are named by the drawing under them and their
// own keys, so that a reload shows them again, and not the drawing.
TEST(ShownPageKeys, RebuildTheListTheFactsAndTheBranches) {
  // Facts of two pages, branches of two pages, and a list of two pages.
  const std::string deepFacts = entered(std::string(124, 'D'));
  const std::string wideBranches = entered(mixedWay(120));
  const struct {
    std::string keys;
    std::string shown;
  } cases[] = {
      {"N65<Enter>", "1N65<Enter>"},
      {"SA3N0065<Enter>", "3SAN65<Enter>"},
      {"N255255<Enter><Enter>", "1N255255<Enter><Enter>"},
      {"N65<Enter><Enter>", "1N65<Enter>"},
      {"B4I", "4SADADI"},
      {"B4I<Enter>", "4SADADI"},
      {deepFacts + "I<Enter>", "1" + deepFacts + "I<Enter>"},
      {"B4Z", "4SADADZ"},
      {wideBranches + "Z<Enter>", "1" + wideBranches + "Z<Enter>"},
      {"SAIT", "1SAT"},
      {"SAIx", "1SAI"},
      {"B4ZZ", "4SADAD"},
  };
  for (const auto& test : cases) {
    const HeadlessResult shown = runKeyScript(test.keys);
    const std::string keys = shownPageKeys(shown.shown, shown.state.place);
    EXPECT_EQ(keys, test.shown) << test.keys;
    const HeadlessResult rebuilt = runKeyScript(keys);
    EXPECT_EQ(rebuilt.frame.pixels, shown.frame.pixels) << test.keys << " against " << keys;
    EXPECT_EQ(rebuilt.textLines, shown.textLines) << test.keys << " against " << keys;
  }
}

// Practice's address is the set's start at every wait of it, whatever its questions drew, the number
// typed even where the date picked it; leaving it gives the picture's address back.
TEST(ShownPageKeys, PracticeKeepsTheSetsStart) {
  const std::string dated = "U" + std::to_string(setNumberOfDate("03-05-2024")) + "<Enter>";
  const struct {
    std::string keys;
    std::string shown;
  } cases[] = {
      {"B4U4711<Enter>", "U4711<Enter>"},
      {"B4U4711<Enter>5<Enter>", "U4711<Enter>"},
      {"B4U4711<Enter>5<Enter><Enter>", "U4711<Enter>"},
      {"B4U4711<Enter>5<Enter><Enter><Enter>", "U4711<Enter>"},
      {"U<Enter>", dated},
      {"B4U", "4SADAD"},
      {"B4U4711<Enter><Esc>", "4SADAD"},
      {"B4U4711<Enter>5<Enter><Enter><Esc>", "4SADAD"},
  };
  for (const auto& test : cases) {
    const HeadlessResult shown = runKeyScript(test.keys);
    EXPECT_EQ(shownPageKeys(shown.shown, shown.state.place), test.shown) << test.keys;
    EXPECT_EQ(shownPageTripleKeys(shown.shown), test.shown == "4SADAD" ? "4N1760,2769,3281<Enter><Enter>" : test.shown)
        << test.keys;
  }
}

}  // namespace
