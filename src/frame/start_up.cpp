/*
 * Shows the title, then sets command E and mode 1 before the command loop runs, leaving the
 * state's other fields alone.
 */
#include "frame/command_loop.h"
#include "frame/program.h"
#include "drawings/program_state.h"
#include "screen/menu.h"
#include "screen/screen.h"
#include "screen/title.h"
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
