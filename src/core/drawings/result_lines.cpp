// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/result_lines.h"

#include <array>
#include <string>

#include "notation/colour_roles.h"
#include "notation/sequence_colours.h"
#include "notation/whole_number_text.h"
#include "screen/screen.h"

namespace {

// Whole up to 24 digits: three such numbers, the letter and " => " just fill the 80 columns. Past
// that, 18 significant digits, or fewer where the exponents grow long, never fewer than 6, so that
// the line never wraps. Returns the cells written.
std::size_t printOddLegFirst(Screen& screen, const Triple& t, std::size_t room) {
  const bool oddFirst = bit_test(t.a, 0);
  const Whole* numbers[] = {oddFirst ? &t.a : &t.b, oddFirst ? &t.b : &t.a, &t.c};
  std::array<NumberText, 3> texts;
  std::size_t length = 0;
  for (int digits = 18; digits >= 6; --digits) {
    length = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = wholeNumberText(*numbers[i], 24, digits);
      length += texts[i].view().size();
    }
    if (length <= room) break;
  }
  for (const NumberText& text : texts) printText(screen, text.view());
  return length;
}

}  // namespace

void printPassLine(Screen& screen, const Walk& walk, const Triple& t, int seqColour) {
  if (!(t.a > 0 && textRow(screen) < 28)) return;
  setColour(screen, figureColour(seqColour));
  const char letter[] = {walk.letter};
  printText(screen, {letter, 1});
  const std::string_view ending = walk.depth == 0 ? " => " : " ";
  const std::size_t length = 1 + printOddLegFirst(screen, t, textColumns - 1 - ending.size()) + ending.size();
  printText(screen, ending);
  // A line that fills the row has wrapped to the next already.
  if (length < textColumns) endLine(screen);
  printText(screen, "               ");
  setTextCursor(screen, textRow(screen), 1);
}

bool walkEnds(const Screen& screen, Host& host, const Whole& c) {
  if (c == 5) return true;
  return !readKey(screen, host).empty();
}

// One row at most, so that the letters never scroll the screen, even on row 29: a longer way gives its
// count, then the letters nearest the given triple.
void printPath(Screen& screen, const Walk& walk) {
  constexpr auto row = static_cast<std::size_t>(textColumns);
  char letters[WalkPath::capacity];
  std::string_view path = walk.path.text(letters);
  setColour(screen, pathColour);
  endLine(screen);
  if (walk.path.count() > row) {
    const std::string count = "(" + std::to_string(walk.path.count()) + ")...";
    printText(screen, count);
    path.remove_prefix(path.size() - (row - count.size()));
  }
  printText(screen, path);
  // A filled row has wrapped to the next already.
  if (walk.path.count() < row) endLine(screen);
}
