// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/command_loop.h"

#include <string>
#include <string_view>
#include <utility>

#include "drawings/draw_triple.h"
#include "pages/branches_view.h"
#include "pages/facts_page.h"
#include "pages/help.h"
#include "pages/menu.h"
#include "program/program.h"
#include "program/triple_entry.h"
#include "program/upper_case.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "triples/steps.h"

namespace {

// N asks for m,n: no cursor, function or editing key reads as N (Left reads as K). Page Up reads as I
// and Shift+F7 as Z.
constexpr std::string_view commandSet = "EASDRCMLITQB+-12345NZ";

void drawCurrentTriple(Program& program) {
  ProgramState& state = program.state;
  const Triple& triple = state.triple;
  const DrawnWalk drawn = drawTriple(program.screen, program.host, state.mode, triple);
  state.seqColour = drawn.seqColour;
  if (drawn.commandDone) state.currentCommand.clear();
}

// Only the first pass, with the triple still 0, 0, 0, runs without a key.
void readCommand(Program& program) {
  ProgramState& state = program.state;
  if (state.triple.c <= 0) return;
  setColour(program.screen, 15);
  const std::string keyText = upperCase(waitKey(program.screen, program.host));
  for (const char character : keyText) {
    if (commandSet.find(character) != std::string_view::npos) {
      state.currentCommand = std::string(1, character);
      return;
    }
  }
}

void changeMode(Program& program, int mode) {
  program.state.mode = mode;
  drawCurrentTriple(program);
}

// C, M, the mode digits and N: they set up the command, the mode or the entry before anything is shown.
// C runs as E, whose drawing clears the screen as every drawing does.
void runSetUpCommand(Program& program) {
  ProgramState& state = program.state;
  const std::string& command = state.currentCommand;
  if (command == "C") {
    state.currentCommand = "E";
  } else if (command == "M") {
    changeMode(program, state.mode % 5 + 1);
  } else if (command.size() == 1 && command[0] >= '1' && command[0] <= '5') {
    changeMode(program, command[0] - '0');
  } else if (command == "N") {
    if (const auto entered = enterTriple(program.screen, program.host)) {
      state.triple = *entered;
      drawCurrentTriple(program);
      state.currentCommand.clear();
    }
  }
}

void setTriple(Program& program, const Triple& triple) {
  program.state.triple = triple;
  drawCurrentTriple(program);
}

void step(Program& program, Step stepRoutine) {
  stepRoutine(program.state.triple);
  drawCurrentTriple(program);
}

void showHelpPage(Screen& screen) {
  clearScreen(screen);
  showMenu(screen);
  showHelp(screen);
}

// The facts page behaves as the help page: any key that is no command shows it again.
void showFactsPage(Program& program) {
  clearScreen(program.screen);
  showMenu(program.screen);
  showFacts(program.screen, program.host, program.state.triple);
}

// Z shows the branches, and Z while they are shown the drawing again.
void toggleBranches(Program& program, bool shown) {
  if (shown) {
    drawCurrentTriple(program);
    return;
  }
  drawBranches(program.screen, program.state.triple);
  program.state.branchesShown = true;
}

void quit(Screen& screen) {
  setTextCursor(screen, 29, 1);
  printText(screen, " - Ende -"_cp437);
  endLine(screen);
}

bool dispatchCommand(Program& program);

// The commands that show something: a triple, a page, the branches, or the end. True when the program
// ends.
bool runShowCommand(Program& program, bool branchesShown) {
  ProgramState& state = program.state;
  const std::string command = state.currentCommand;
  if (command == "E") setTriple(program, baseTriple);
  if (command == "A") step(program, stepA);
  if (command == "S") step(program, stepS);
  if (command == "D") step(program, stepD);
  if (command == "B") setTriple(program, exampleTriple);
  if (command == "T") showHelpPage(program.screen);
  if (command == "I") showFactsPage(program);
  if (command == "Z") toggleBranches(program, branchesShown);
  if (command == "R") {
    if (state.triple.a >= 5) {
      step(program, stepBack);
    } else {
      state.currentCommand = "E";
      return dispatchCommand(program);
    }
  }
  if (command == "Q") quit(program.screen);
  return command == "Q";
}

bool dispatchCommand(Program& program) {
  const bool branchesShown = std::exchange(program.state.branchesShown, false);
  runSetUpCommand(program);
  return runShowCommand(program, branchesShown);
}

}  // namespace

void runCommandLoop(Program& program) {
  for (;;) {
    readCommand(program);
    if (program.host.stopped() || dispatchCommand(program)) return;
  }
}
