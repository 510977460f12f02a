/*
 * Prints the text beside the drawing: a line for each pass, then the path, the mode digit and the
 * mode's labels. Between passes it also decides whether the walk goes on.
 */
#include "drawings/result_lines.h"

#include <cmath>

#include "drawings/mode_digit.h"
#include "drawings/program_state.h"
#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

void printNumberText(double value) { printText(formatNumber(value, 18).view()); }

void printLabel(double row, double column, std::string_view text) {
  setTextCursor(row, column);
  printText(text);
  endLine();
}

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

}  // namespace

void printPassLine(const Walk& walk, double a, double b, double c) {
  // From row 28 on a pass prints nothing, though the walk and its drawing continue.
  if (!(a > 0 && textRow() < 28)) return;
  setColour(8 + programState().seqColour);
  const char letter[] = {walk.letter};
  printText({letter, 1});
  // A primitive triple has one odd leg, and it is printed first: 8, 15, 17 appears as 15, 8, 17.
  const bool oddFirst = std::fmod(a, 2) == 1;
  printNumberText(oddFirst ? a : b);
  printNumberText(oddFirst ? b : a);
  printNumberText(c);
  printText(walk.depth == 0 ? " => " : " ");
  endLine();
  printText("               ");
  setTextCursor(textRow(), 1);
}

bool walkEnds(double c) {
  // At the base no key is read; before it, any key ends the walk early.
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
