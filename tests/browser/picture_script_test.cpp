// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "hosts/browser/picture_script.h"
#include "hosts/headless/headless_session.h"
#include "triples/steps.h"
#include "triples/triple.h"

namespace {

Triple afterA(int steps) {
  Triple triple = baseTriple;
  for (int i = 0; i < steps; ++i) stepA(triple);
  return triple;
}

TEST(PictureScript, TheModeDigitThenTheWayOutOrTheTriple) {
  const struct {
    const char* name;
    int mode;
    Triple triple;
    std::string script;
  } cases[] = {
      {"the base triple", 1, baseTriple, "1"},
      {"an S child in mode 2", 2, {20, 21, 29}, "2S"},
      {"the example triple in mode 4", 4, exampleTriple, "4SADAD"},
      {"a way as long as an address takes", 3, afterA(2000), "3" + std::string(2000, 'A')},
      {"one step longer: the triple instead", 3, afterA(2001), "3N4005,8020012,8020013<Enter><Enter>"},
      {"a way that never reaches the base", 5, {6, 8, 10}, "5N6,8,10<Enter><Enter>"},
  };
  for (const auto& test : cases) EXPECT_EQ(pictureScript(test.mode, test.triple), test.script) << test.name;
}

// What a reload of the address shows: the script of the state after some keys must draw the same screen.
TEST(PictureScript, RebuildsThePicture) {
  const char* scripts[] = {"SAD2", "B4", "BRRA3", "5AS", "N19,6<Enter><Enter>", "MMM",
                           "N8020012,4005,8020013<Enter><Enter>3"};
  for (const char* keys : scripts) {
    const HeadlessResult shown = runKeyScript(keys);
    const std::string script = pictureScript(shown.state.mode, shown.state.triple);
    const HeadlessResult rebuilt = runKeyScript(script);
    EXPECT_EQ(rebuilt.frame.pixels, shown.frame.pixels) << keys << " against " << script;
    EXPECT_EQ(rebuilt.textLines, shown.textLines) << keys << " against " << script;
  }
}

TEST(PictureScript, AWalkStoppedByAKeyStillGivesTheWholeWay) {
  const HeadlessResult result = runKeyScript("4S[Sx]");
  EXPECT_EQ(pictureScript(result.state.mode, result.state.triple), "4SS");
}

}  // namespace
