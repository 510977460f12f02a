// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/result_lines.h"

#include "drawings/labels.h"
#include "drawings/mode_digit.h"
#include "drawings/program_state.h"
#include "drawings/whole_number_text.h"
#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

void printModeLabels(double mode) {
  if (mode == 4) {
    setColour(7);
    printLabel(22, 43, "Vorschau"_cp437);
    printLabel(26, 43, "Aktuell =>"_cp437);
    printLabel(6, 48, "30°"_cp437);
    printLabel(17, 48, "45°"_cp437);
  }
  if (mode == 1) {
    setColour(7);
    printLabel(29, 28, "Je 8 Tripel bilden Rechteck (2a*2b) für Grafik!"_cp437);
  }
}

// Whole up to 24 digits: three such numbers, the letter and " => " just fill the 80 columns. Returns
// the cells written.
std::size_t printOddLegFirst(const Triple& t) {
  const bool oddFirst = bit_test(t.a, 0);
  std::size_t length = 0;
  for (const Whole* number : {oddFirst ? &t.a : &t.b, oddFirst ? &t.b : &t.a, &t.c}) {
    const NumberText text = wholeNumberText(*number, 24, 18);
    printText(text.view());
    length += text.view().size();
  }
  return length;
}

}  // namespace

void printPassLine(const Walk& walk, const Triple& t) {
  if (!(t.a > 0 && textRow() < 28)) return;
  setColour(8 + programState().seqColour);
  const char letter[] = {walk.letter};
  printText({letter, 1});
  const std::string_view ending = walk.depth == 0 ? " => " : " ";
  const std::size_t length = 1 + printOddLegFirst(t) + ending.size();
  printText(ending);
  // A line that fills the row has wrapped to the next already.
  if (length < textColumns) endLine();
  printText("               ");
  setTextCursor(textRow(), 1);
}

bool walkEnds(const Whole& c) {
  if (c == 5) return true;
  return !readKey().empty();
}

void closeWalk(const Walk& walk) {
  char letters[WalkPath::capacity];
  setColour(11);
  endLine();
  printText(walk.path.text(letters));
  endLine();
  programState().currentCommand.clear();
  printModeDigit();
  printModeLabels(programState().mode);
}
