// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "drawings/draw_triple.h"
#include "hosts/headless/headless_session.h"
#include "notation/whole_number_text.h"
#include "platform/host.h"
#include "screen/screen.h"
#include "script_rows.h"
#include "test_helpers.h"
#include "tree_matrices.h"
#include "triples/steps.h"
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

// The letters row: the whole way up to 80 letters, past that its count and the letters nearest the
// given triple, to fill the row.
std::string lettersRow(const std::string& path) {
  if (path.size() <= 80) return path;
  const std::string count = "(" + std::to_string(path.size()) + ")...";
  return count + path.substr(path.size() - (80 - count.size()));
}

// Mode 3 rows 2 to 30 after a walk from the end of `path` back to 3, 4, 5: the first 26 pass lines, a
// blank row, then the letters row; nothing on row 30.
std::vector<std::string> expectedRows(const std::string& path) {
  std::vector<Triple> way{baseTriple};
  for (const char letter : path) way.push_back(childByMatrix(letter, way.back()));
  std::vector<std::string> rows;
  for (std::size_t depth = 0; depth < way.size() && depth < 26; ++depth) {
    const std::size_t at = way.size() - 1 - depth;
    rows.push_back(passLine(at == 0 ? 'E' : path[at - 1], way[at], depth == 0));
  }
  rows.emplace_back();
  rows.push_back(lettersRow(path));
  rows.resize(29);
  return rows;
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
      {"81 D: the count and the last 74 letters", std::string(81, 'D')},
  };
  for (const auto& [name, path] : fixed) expectWalk(name, path);
  std::mt19937 random(2024);
  for (int i = 0; i < 30; ++i) {
    std::string path(1 + random() % 300, ' ');
    for (char& letter : path) letter = "ASD"[random() % 3];
    expectWalk("random path " + path, path);
  }
}

// Presses a key during one pass of a walk, counted from 1 (never for 0), and shows nothing: a walk of
// 10,000 passes keeps no frames.
class KeyDuringPass : public Host {
 public:
  explicit KeyDuringPass(int pass) : pass_(pass) {}
  void present(const Screen&) override {}
  bool keyWaiting() override { return false; }
  std::string readKey() override { return ++passes_ == pass_ ? "X" : ""; }
  void waitForKey() override {}
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }

 private:
  int pass_;
  int passes_ = 0;
};

// However long the way, the menu bar stays on row 1, the current triple on its mode's first list row,
// and the letters on row 29, none on row 30: the screen never scrolls.
TEST(DeepPaths, TheLettersKeepToRow29AndTheScreenNeverScrolls) {
  const struct {
    const char* name;
    int letters;
    int keyDuringPass;
    std::string lettersRow;
  } cases[] = {
      {"79 letters", 79, 0, repeated("SDA", 26) + "S"},
      {"80 letters fill the row", 80, 0, repeated("SDA", 26) + "SD"},
      {"81 letters", 81, 0, "(81)..." + repeated("ASD", 24) + "A"},
      {"160 letters", 160, 0, "(160)..." + repeated("DAS", 24)},
      {"10,000 letters", 10000, 0, "(10000)..." + repeated("SDA", 23) + "S"},
      {"a walk stopped by a key counts its passes", 10000, 200, "(200)..." + repeated("DAS", 24)},
  };
  for (const auto& test : cases) {
    const std::string path = repeated("SDA", test.letters / 3 + 1).substr(0, static_cast<std::size_t>(test.letters));
    Triple triple = baseTriple;
    for (const char letter : path) (letter == 'S' ? stepS : letter == 'D' ? stepD : stepA)(triple);
    for (const int mode : {1, 2, 3, 4}) {
      const std::string name = std::string(test.name) + " in mode " + std::to_string(mode);
      Screen screen;
      KeyDuringPass host(test.keyDuringPass);
      drawTriple(screen, host, mode, triple);
      EXPECT_EQ(rowText(screen.text, 1, 1, 11), "Modus" + std::to_string(mode) + "  Ein") << name;
      const std::string current = writtenRow(screen.text, mode == 4 ? 5 : 2);
      EXPECT_TRUE(current.starts_with(path.substr(path.size() - 1)) && current.ends_with(" => "))
          << name << ": " << current;
      EXPECT_EQ(writtenRow(screen.text, 29), test.lettersRow) << name;
      EXPECT_EQ(writtenRow(screen.text, 30), "") << name;
    }
  }
}

}  // namespace
