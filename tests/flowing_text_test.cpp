// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/common/text_lines.h"
#include "pages/flowing_text.h"
#include "screen/screen.h"

namespace {

// A line of `rows` rows: two pieces to a row, the row after the first two cells in.
FlowLine lineOf(char mark, int rows) {
  FlowLine line{{std::string(37, mark)}};
  // The first piece and these make 2 * rows pieces. The later ones begin with a blank, so that two
  // on a row stay apart: 37 + 38 = 75 cells.
  for (int piece = 1; piece < 2 * rows; ++piece) line.push_back({" " + std::string(37, mark)});
  return line;
}

// Rows 2 to 30 of the page written.
std::vector<std::string> pageRows(const std::vector<FlowGroup>& groups, int page, int* shown = nullptr) {
  Screen screen;
  const int written = writeFlowing(screen, groups, page);
  // The page written can differ from the page asked for, so callers that care pass a pointer to
  // receive it.
  if (shown) *shown = written;
  std::vector<std::string> rows = frameTextLines(screen.text);
  rows.erase(rows.begin());
  return rows;
}

// The first cell of each of rows 2 to 29, a blank for an empty row.
std::string marks(const std::vector<std::string>& rows) {
  std::string text;
  // A continuing row starts with a blank and so looks like an empty one: a mark stands only where
  // a line begins, and its distance to the next mark gives the rows between.
  for (std::size_t row = 0; row < 28; ++row) text += rows[row].empty() ? ' ' : rows[row].front();
  return text;
}

TEST(FlowingText, PagesKeepLinesWhole) {
  // A page alone has 28 rows, a page of several 27 and the note. The first case fills it exactly
  // with 3 + 1 + 24. In the second, 3 + 25 leaves no room for a blank row. In the third, 20 + 9 =
  // 29 needs two pages, and the second group moves on whole. The line of 30 rows splits into 27
  // and 3.
  const struct {
    const char* name;
    std::vector<FlowGroup> groups;
    std::vector<std::string> pageMarks;  // rows 2 to 29 of each page, row 29 the note's S on a page of several
  } cases[] = {
      {"groups a blank row apart where all rows fit",
       {{lineOf('a', 2), lineOf('b', 1)}, {lineOf('c', 24)}},
       {"a b c" + std::string(23, ' ')}},
      {"packed where the blank rows would not fit",
       {{lineOf('a', 3)}, {lineOf('b', 25)}},
       {"a  b" + std::string(24, ' ')}},
      {"a group that the rest of a page lacks room for starts the next",
       {{lineOf('a', 20)}, {lineOf('b', 4), lineOf('c', 5)}},
       {"a" + std::string(26, ' ') + "S", "b   c" + std::string(22, ' ') + "S"}},
      {"so does a line, in a group longer than a page",
       {{lineOf('a', 10)}, {lineOf('b', 10), lineOf('c', 10), lineOf('d', 10)}},
       {"a          b" + std::string(15, ' ') + "S", "c         d" + std::string(16, ' ') + "S"}},
      {"a line longer than a page goes on on the next",
       {{lineOf('a', 30)}},
       {"a" + std::string(26, ' ') + "S", std::string(27, ' ') + "S"}},
  };
  for (const auto& test : cases) {
    for (std::size_t page = 0; page < test.pageMarks.size(); ++page) {
      // Starting from -1, which is no page, shows that the number really was set.
      int shown = -1;
      const std::vector<std::string> rows = pageRows(test.groups, static_cast<int>(page), &shown);
      EXPECT_EQ(shown, static_cast<int>(page)) << test.name;
      EXPECT_EQ(marks(rows), test.pageMarks[page]) << test.name << ", page " << page + 1;
      EXPECT_EQ(rows.back(), "") << test.name << ", row 30";
    }
    int shown = -1;
    // Asking for the page after the last must give the first, both in its rows and in the number
    // returned. A single page follows itself in the same way.
    EXPECT_EQ(pageRows(test.groups, static_cast<int>(test.pageMarks.size()), &shown), pageRows(test.groups, 0))
        << test.name << ": after the last page the first";
    EXPECT_EQ(shown, 0) << test.name;
  }
}

TEST(FlowingText, ANoteSaysWhichPageAndWhatEnterShows) {
  // Two lines of 20 rows do not fit the 27 rows beside a note, so each takes a page of its own,
  // which gives a first, a middle and a last page.
  const std::vector<FlowGroup> groups{{lineOf('a', 20)}, {lineOf('b', 20)}, {lineOf('c', 20)}};
  EXPECT_EQ(pageRows(groups, 0).at(27), "Seite 1 von 3: Enter zeigt die nächste");
  EXPECT_EQ(pageRows(groups, 1).at(27), "Seite 2 von 3: Enter zeigt die nächste");
  EXPECT_EQ(pageRows(groups, 2).at(27), "Seite 3 von 3: Enter zeigt wieder die erste");
}

}  // namespace
