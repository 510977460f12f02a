// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/mode_digit.h"

#include <string_view>

#include "drawings/labels.h"
#include "notation/colour_roles.h"
#include "screen/screen.h"

// Once a long path has scrolled the screen, a pass line may stand where the digit goes. Modes run 1 to 5.
void printModeDigit(Screen& screen, int mode) {
  const char digit = static_cast<char>('0' + mode);
  setColour(screen, hotLetterColour);
  printLabel(screen, 1, 6, std::string_view(&digit, 1));
}
