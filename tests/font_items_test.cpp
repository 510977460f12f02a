// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/font_data.h"

namespace {

// Reads the font's item list one item at a time and compares the results with the expected
// strings. One ItemReader carries the position from call to call, so the order of the reads
// matters. The same position shows that a text is used up and that the menu words start where the
// glyph items end.
struct Case {
  const char* text;
  std::vector<std::string> items;
};

TEST(FontItemsTest, ItemsOfOddLines) {
  const Case cases[] = {
      {"\"c0br6\",\n", {"c0br6", ""}},
      {",,,;\n", {"", "", "", ";"}},
      {"\"bu3ne3nf3bd3br6\",<,,=\n", {"bu3ne3nf3bd3br6", "<", "", "="}},
      {"\"br3\",\",\"\n", {"br3", ","}},
      {"\"ab\" dropped,e\n", {"ab", "e"}},
      {"  Modus  ,\tBeisp. ,Ende\n", {"Modus", "Beisp.", "Ende"}},
      {"\"no end, here\nnext", {"no end, here", "next"}},
      {"", {"", ""}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.text);
    ItemReader reader{testCase.text};
    for (const std::string& item : testCase.items) EXPECT_EQ(readItem(reader), item);
    // Catches a list of expected items that is too short, which the loop alone would pass.
    EXPECT_EQ(reader.position, reader.text.size());
  }
}

TEST(FontItemsTest, MenuWordsFollowTheGlyphItems) {
  // The reads are made only to move the position: 2 * 48 = 96 items.
  ItemReader reader = fontItems();
  // A string and a label for the blank, the codes 42 to 62 and the codes 97 to 122.
  for (int item = 0; item < 2 * (1 + 21 + 26); ++item) readItem(reader);
  EXPECT_EQ(reader.position, menuWordItems().position);

  std::vector<std::string> words;
  for (ItemReader menu = menuWordItems(); menu.position < menu.text.size();) words.emplace_back(readItem(menu));
  EXPECT_EQ(words, (std::vector<std::string>{"Modus", "Eingang", "A-Folge", "S-Folge", "D-Folge", "Retour", "Beisp.",
                                             "Text", "Quitt", "Ende"}));
}

}  // namespace
