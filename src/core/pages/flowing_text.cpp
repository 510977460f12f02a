// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/flowing_text.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "pages/joined.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"

namespace {

// Breaks lines of coloured pieces into rows, gathers the rows into pages and paints one of those
// pages. Both kinds of page take the same path: rowsOf places the pieces, pagesOf picks the
// layout, and writePage prints it. The rows only view the callers' strings, so the groups must
// outlive the pages built from them. Each layout gives at least one page, even for no groups, so
// taking the page number modulo the page count never divides by zero.
constexpr int continuedColumn = 3;
constexpr int noteRow = lastFlowRow;
constexpr std::size_t onePageRows = lastFlowRow - firstFlowRow + 1;
// A page of several keeps its last row for the note.
constexpr std::size_t pagedRows = onePageRows - 1;

struct Placed {
  int column;
  std::string_view text;
  int colour;
};
// Nothing on a row: a blank row.
using Row = std::vector<Placed>;
using Page = std::vector<Row>;

// The rows of a line: each piece where it goes.
std::vector<Row> rowsOf(const FlowLine& line) {
  // One row from the start, so a line without pieces still takes a blank row.
  std::vector<Row> rows(1);
  int column = 1;
  for (const Piece& piece : line) {
    std::string_view text = piece.text;
    // With 80 columns, ten characters from column 71 end exactly on column 80 and stay; eleven
    // move down. A piece at column 1 stays however long it is, as moving it would only leave an
    // empty row above.
    if (column > 1 && column + static_cast<int>(text.size()) - 1 > textColumns) {
      rows.emplace_back();
      column = continuedColumn;
      // A piece of blanks alone finds npos, which min turns into its whole size, so the piece
      // becomes empty; remove_prefix past the end would be undefined.
      text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    }
    rows.back().push_back({column, text, piece.colour});
    column += static_cast<int>(text.size());
  }
  return rows;
}

using GroupRows = std::vector<std::vector<Row>>;

std::size_t rowCount(const GroupRows& group) {
  return std::accumulate(group.begin(), group.end(), std::size_t{0},
                         [](std::size_t sum, const std::vector<Row>& line) { return sum + line.size(); });
}

std::vector<Page> onePage(const std::vector<GroupRows>& groups, bool spaced) {
  Page page;
  for (const GroupRows& group : groups) {
    if (spaced && !page.empty()) page.emplace_back();
    for (const std::vector<Row>& line : group) page.insert(page.end(), line.begin(), line.end());
  }
  return {page};
}

// A group or a line that the rest of the page lacks room for, but a page has, starts the next page.
std::vector<Page> severalPages(const std::vector<GroupRows>& groups) {
  std::vector<Page> pages(1);
  // Never wraps below zero: a page is closed before it can pass pagedRows.
  const auto room = [&pages] { return pagedRows - pages.back().size(); };
  // A line longer than a whole page gets no fresh page here, as it must be split anyway.
  const auto startPageFor = [&](std::size_t rows) {
    if (rows > room() && rows <= pagedRows) pages.emplace_back();
  };
  for (const GroupRows& group : groups) {
    if (!pages.back().empty()) {
      const std::size_t rows = rowCount(group);
      // The extra 1 is the blank row between groups. With 7 rows left, a group of 6 stays and one
      // of 7 starts a page. A group too long for any page begins here if a row is left after the
      // blank one.
      if (rows + 1 <= room() || (rows > pagedRows && room() > 1)) {
        pages.back().emplace_back();
      } else {
        pages.emplace_back();
      }
    }
    for (const std::vector<Row>& line : group) {
      startPageFor(line.size());
      for (const Row& row : line) {
        if (room() == 0) pages.emplace_back();
        pages.back().push_back(row);
      }
    }
  }
  return pages;
}

std::vector<Page> pagesOf(const std::vector<FlowGroup>& groups, bool noted) {
  std::vector<GroupRows> rows;
  for (const FlowGroup& group : groups) {
    GroupRows& groupRows = rows.emplace_back();
    for (const FlowLine& line : group) groupRows.push_back(rowsOf(line));
  }
  const std::size_t needed =
      std::accumulate(rows.begin(), rows.end(), std::size_t{0},
                      [](std::size_t sum, const GroupRows& group) { return sum + rowCount(group); });
  // Taken even where everything would fit one page, because the caller's note needs the last row.
  if (noted) return severalPages(rows);
  // Three groups of 26 rows in all need 28 with their two blank rows and just fit; with 27 rows
  // the blank rows are dropped, and from 29 on there are several pages. The min keeps the count at
  // zero for no groups.
  if (needed + rows.size() - std::min<std::size_t>(rows.size(), 1) <= onePageRows) return onePage(rows, true);
  if (needed <= onePageRows) return onePage(rows, false);
  return severalPages(rows);
}

void writePage(Screen& screen, const Page& page) {
  int row = firstFlowRow;
  for (const Row& cells : page) {
    for (const Placed& placed : cells) printAt(screen, row, placed.column, placed.colour, placed.text);
    ++row;
  }
}

}  // namespace

std::size_t flowRowCount(const FlowLine& line) { return rowsOf(line).size(); }

int writeFlowing(Screen& screen, const std::vector<FlowGroup>& groups, int page) {
  const std::vector<Page> pages = pagesOf(groups, false);
  const int count = static_cast<int>(pages.size());
  // With three pages, page 3 shows page 0 again; `page` must not be negative.
  const int shown = page % count;
  writePage(screen, pages[static_cast<std::size_t>(shown)]);
  if (count > 1) writePageNote(screen, shown, count);
  return shown;
}

int notedFlowingPages(const std::vector<FlowGroup>& groups) { return static_cast<int>(pagesOf(groups, true).size()); }

void writeNotedFlowingPage(Screen& screen, const std::vector<FlowGroup>& groups, int page) {
  const std::vector<Page> pages = pagesOf(groups, true);
  writePage(screen, pages[static_cast<std::size_t>(page) % pages.size()]);
}

void writePageNote(Screen& screen, int page, int pages) {
  const std::string_view next = page + 1 < pages ? "die nächste"_cp437 : "wieder die erste"_cp437;
  printAt(screen, noteRow, 1, textColour,
          joined("Seite "_cp437, std::to_string(page + 1), " von "_cp437, std::to_string(pages), ": Enter zeigt "_cp437,
                 next));
}
