// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/mode_digit.h"

#include "drawings/labels.h"
#include "drawings/program_state.h"
#include "drawings/remove_all.h"
#include "screen/screen.h"

// Once a long path has scrolled the screen, a pass line may stand where the digit goes.
void printModeDigit() {
  char digits[sizeof(NumberText::characters)];
  setColour(11);
  printLabel(1, 6, removeAll(formatNumber(programState().mode, 15).view(), " ", digits));
}
