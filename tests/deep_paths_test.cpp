// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "notation/whole_number_text.h"
#include "test_helpers.h"
#include "tree_matrices.h"
#include "triples/triple.h"

namespace {

std::string passLine(char letter, const Triple& t, bool first) {
  const bool oddFirst = bit_test(t.a, 0);
  std::string line(1, letter);
  for (const Whole* number : {oddFirst ? &t.a : &t.b, oddFirst ? &t.b : &t.a, &t.c}) {
    line += wholeNumberText(*number, 24, 18).view();
  }
  return line + (first ? " =>" : "");
}

// Mode 3 rows 2 to 30 after a walk from the end of `path` back to 3, 4, 5: the first 26 pass lines, a
// blank row, then the letters, 80 to a row; a path that runs past row 30 scrolls the screen up.
std::vector<std::string> expectedRows(const std::string& path) {
  std::vector<Triple> way{baseTriple};
  for (const char letter : path) way.push_back(childByMatrix(letter, way.back()));
  std::vector<std::string> rows{"menu"};
  for (std::size_t depth = 0; depth < way.size() && depth < 26; ++depth) {
    const std::size_t at = way.size() - 1 - depth;
    rows.push_back(passLine(at == 0 ? 'E' : path[at - 1], way[at], depth == 0));
  }
  rows.emplace_back();
  for (std::size_t i = 0; i < path.size(); i += 80) rows.push_back(path.substr(i, 80));
  // A full last row has wrapped the cursor already before the line ends.
  const std::size_t cursorRow = rows.size() + (path.size() % 80 == 0 ? 2 : 1);
  const std::size_t scrolled = cursorRow > 30 ? cursorRow - 30 : 0;
  rows.resize(30 + scrolled);
  return {rows.begin() + 1 + static_cast<std::ptrdiff_t>(scrolled), rows.end()};
}

void expectWalk(const std::string& name, const std::string& path) {
  const HeadlessResult result = runKeyScript(walkOutScript("3", path));
  ASSERT_EQ(result.exitStatus, 0) << name << ": " << result.errors;
  ASSERT_EQ(result.errors, "") << name;
  const std::vector<std::string> rows = expectedRows(path);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(result.textLines.at(row + 1), rows[row]) << name << ", row " << row + 2;
  }
}

TEST(DeepPaths, PassLinesAreExactAndEveryWalkEndsAtTheBase) {
  const std::pair<const char*, std::string> fixed[] = {
      {"25 S", std::string(25, 'S')},
      {"30 S: the first line fills the row", std::string(30, 'S')},
      {"31 S: c in the exponent form", std::string(31, 'S')},
      {"300 S", std::string(300, 'S')},
      {"300 A", std::string(300, 'A')},
      {"80 D: the letters fill a row", std::string(80, 'D')},
  };
  for (const auto& [name, path] : fixed) expectWalk(name, path);
  std::mt19937 random(2024);
  for (int i = 0; i < 30; ++i) {
    std::string path(1 + random() % 300, ' ');
    for (char& letter : path) letter = "ASD"[random() % 3];
    expectWalk("random path " + path, path);
  }
}

}  // namespace
