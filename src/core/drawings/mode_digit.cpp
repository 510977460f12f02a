// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/mode_digit.h"

#include "drawings/labels.h"
#include "drawings/remove_all.h"
#include "screen/number_text.h"
#include "screen/screen.h"

// Once a long path has scrolled the screen, a pass line may stand where the digit goes.
void printModeDigit(Screen& screen, int mode) {
  char digits[sizeof(NumberText::characters)];
  setColour(screen, 11);
  printLabel(screen, 1, 6, removeAll(formatNumber(mode, 15).view(), " ", digits));
}
