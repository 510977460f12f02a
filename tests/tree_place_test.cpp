// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "hosts/headless/headless_session.h"
#include "script_rows.h"
#include "triples/tree_place.h"

namespace {

// The runs of a way, one "letter*count" each, which may be far too long to spell out.
std::string runsText(const RunPath& path) {
  std::string text;
  for (const Run& run : path) text += std::string(1, run.letter) + "*" + run.count.str() + " ";
  return text;
}

// Each command leaves the m, n and the way that the loop carries where the walk back from its triple
// finds them.
TEST(TreePlace, TheCarriedPlaceIsWhereTheWalkBackFindsIt) {
  const struct {
    const char* name;
    std::string script;
    Whole depth;
  } cases[] = {
      {"the first pass", "", 0},
      {"steps of each letter, A and D where the odd leg is the longer", "SADDASDA", 8},
      {"R after steps", "SDAR", 2},
      {"R at the base runs as E", "SRRR", 0},
      {"E", "SADE", 0},
      {"B, then steps and R", "BADR", 6},
      {"C", "SDC", 0},
      {"a long run of S, then R", repeated("S", 300) + "R", 299},
      {"N with m,n", "SN7,2<Enter><Enter>", 2},
      {"N with m,n the rules change", "N200,3<Enter><Enter>A", 19},
      {"N with a,b,c in either order, then a step", "N20,21,29<Enter><Enter>A", 2},
      {"N with a,b,c reduced", "N6,8,10<Enter><Enter>", 0},
      {"N with a,b,c, a step, and R past the step into the walked way", "N119,120,169<Enter><Enter>DRR", 1},
      {"N with one number, a pick from its list", "N65<Enter>3<Enter>D", 3},
      {"N with a way", "NSSDAD<Enter><Enter>R", 4},
      {"N with a way, letters taken back", "NSSDAD<Backspace><Backspace>A<Enter><Enter>", 4},
      {"N with a way of 3,000 letters", "N" + repeated("ADS", 1000) + "<Enter><Enter>", 3000},
      {"N with a triple 10^18 steps of A out, then S", "N2305843009213693951<Enter>[1<Enter>X][SX]",
       Whole("1152921504606846975")},
  };
  // A key stops the drawings' walks back over 10^18 steps.
  for (const auto& test : cases) {
    const HeadlessResult result = runKeyScript(test.script);
    ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
    const auto walked = placeOf(result.state.triple);
    ASSERT_TRUE(walked) << test.name;
    EXPECT_EQ(result.state.place.pair, walked->pair) << test.name;
    EXPECT_EQ(runsText(wayOf(result.state.place)), runsText(walked->walked)) << test.name;
    EXPECT_EQ(depthOf(walked->walked), test.depth) << test.name;
  }
}

}  // namespace
