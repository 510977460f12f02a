#include "drawings/mode_digit.h"

#include "drawings/draw_triple.h"
#include "frame/program_state.h"
#include "screen/screen.h"

void printModeDigit() {
  char digits[sizeof(NumberText::characters)];
  setTextCursor(1, 6);
  setColour(11);
  printText(removeAll(formatNumber(programState().mode, 15).view(), " ", digits));
  endLine();
}
