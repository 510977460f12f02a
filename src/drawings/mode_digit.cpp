/*
 * Writes the current mode into the menu row, its blanks removed by way of a local buffer.
 */
#include "drawings/mode_digit.h"

#include "drawings/remove_all.h"
#include "drawings/program_state.h"
#include "screen/screen.h"

void printModeDigit() {
  char digits[sizeof(NumberText::characters)];
  setTextCursor(1, 6);
  setColour(11);
  printText(removeAll(formatNumber(programState().mode, 15).view(), " ", digits));
  endLine();
}
