// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/command_loop.h"
#include "program/program.h"
#include "drawings/program_state.h"
#include "pages/menu.h"
#include "screen/screen.h"
#include "pages/title.h"
#include "screen/vector_font.h"

void runProgram() {
  openGraphicsScreen();
  loadGlyphs();
  showTitle("quolvane", 7, 3, 15);
  pause(2);
  clearScreen();
  programState().currentCommand = "E";
  programState().mode = 1;
  showMenu();
  runCommandLoop();
}
