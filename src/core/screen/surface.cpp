// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/screen.h"

// Resets pixels, text cells and both cursors together, while the colours, the background entry and
// the world window stay as they were.
void clearScreen(Screen& screen) {
  screen.frame.pixels.fill(0);
  screen.text.fill(TextCell{});
  screen.textCursor = {};
  screen.graphicsCursor = graphicsHome;
}

void setColour(Screen& screen, int foreground) { screen.textColour = lowColourBits(foreground); }

void setColour(Screen& screen, int foreground, int background) {
  setColour(screen, foreground);
  // Joins bits 0 to 3 with bits 4 and 5: 63 stays 63 and 64 gives 0, but -1 gives 15, because -1 /
  // 16 is 0.
  screen.frame.background =
      static_cast<std::uint8_t>(lowColourBits(background) | (lowColourBits(background / 16) & 3) << 4);
}
