// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hosts/headless/headless_session.h"
#include "pages/menu_keys.h"
#include "screen/screen.h"

namespace {

// The key each column of row 1 gives while the bar shows: eight columns a word, nothing past column 72.
std::string keysOfRowOne(const TextShadow& text) {
  // One character per column, with a dot where menuKeyAt gives nothing, so the string has
  // textColumns characters and a wrong key shows by its place.
  std::string keys;
  for (int column = 1; column <= textColumns; ++column) keys += menuKeyAt(text, column).value_or('.');
  return keys;
}

// Nine words of eight columns and eight dots make 80 characters, so a match needs textColumns to
// be 80.
const std::string barKeys = std::string(8, 'M') + std::string(8, 'E') + std::string(8, 'A') + std::string(8, 'S') +
                            std::string(8, 'D') + std::string(8, 'R') + std::string(8, 'B') + std::string(8, 'T') +
                            std::string(8, 'Q') + std::string(8, '.');
// The parentheses matter: they repeat the dot textColumns times, where braces would list two
// characters.
const std::string noKeys(textColumns, '.');

TEST(MenuKeys, ColumnsGiveTheirWordsKeyOnlyWhileRowOneShowsTheBar) {
  struct Case {
    const char* name;
    std::string script;
    const std::string& keys;
  } cases[] = {
      {"the base triple, with the mode digit after Modus", "", barKeys},
      {"mode 4 with its preview lines", "4S", barKeys},
      {"the help page", "T", barKeys},
      {"mode 5's own bar", "5", barKeys},
      {"a long path keeps the bar", std::string(100, 'A'), barKeys},
  };
  for (const Case& test : cases) {
    const HeadlessResult result = runKeyScript(test.script);
    // A script that fails ends the whole test here, since its text would say nothing about the
    // bar.
    ASSERT_EQ(result.exitStatus, 0) << test.name;
    EXPECT_EQ(keysOfRowOne(result.text), test.keys) << test.name;
  }
}

TEST(MenuKeys, NothingOutsideTheRowOrBeforeTheBarIsPainted) {
  EXPECT_EQ(keysOfRowOne(Screen().text), noKeys) << "a blank screen, as during the title";
  const HeadlessResult result = runKeyScript("");
  // The bar shows after the empty script, so these two come back empty because of the column
  // alone: columns count from 1, and 0 and textColumns + 1 are the nearest ones outside.
  EXPECT_EQ(menuKeyAt(result.text, 0), std::nullopt);
  EXPECT_EQ(menuKeyAt(result.text, textColumns + 1), std::nullopt);
}

}  // namespace
