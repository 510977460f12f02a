// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/menu.h"
#include "pages/title.h"
#include "program/command_loop.h"
#include "program/program.h"
#include "screen/screen.h"
#include "screen/vector_font.h"

// The screen is open already: a new Screen is the graphics screen as it opens.
void Program::run(Start start) {
  loadGlyphs();
  if (start == Start::withTitle) {
    showTitle(screen, host, "quolvane", 7, 3, 15);
    pause(screen, host, 2);
  } else {
    drawTitle(screen, host.dateText(), "quolvane", 7, 3, 15);
  }
  clearScreen(screen);
  state.currentCommand = 'E';
  state.mode = 1;
  showMenu(screen);
  runCommandLoop(*this);
}
