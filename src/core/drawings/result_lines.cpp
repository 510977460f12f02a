// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/result_lines.h"

#include "screen/screen.h"
#include "screen/sequence_colours.h"
#include "screen/whole_number_text.h"

namespace {

// Whole up to 24 digits: three such numbers, the letter and " => " just fill the 80 columns. Returns
// the cells written.
std::size_t printOddLegFirst(Screen& screen, const Triple& t) {
  const bool oddFirst = bit_test(t.a, 0);
  std::size_t length = 0;
  for (const Whole* number : {oddFirst ? &t.a : &t.b, oddFirst ? &t.b : &t.a, &t.c}) {
    const NumberText text = wholeNumberText(*number, 24, 18);
    printText(screen, text.view());
    length += text.view().size();
  }
  return length;
}

}  // namespace

void printPassLine(Screen& screen, const Walk& walk, const Triple& t, int seqColour) {
  if (!(t.a > 0 && textRow(screen) < 28)) return;
  setColour(screen, figureColour(seqColour));
  const char letter[] = {walk.letter};
  printText(screen, {letter, 1});
  const std::string_view ending = walk.depth == 0 ? " => " : " ";
  const std::size_t length = 1 + printOddLegFirst(screen, t) + ending.size();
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

void printPath(Screen& screen, const Walk& walk) {
  char letters[WalkPath::capacity];
  setColour(screen, 11);
  endLine(screen);
  printText(screen, walk.path.text(letters));
  endLine(screen);
}
