// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/command_loop.h"

#include <string>
#include <string_view>

#include "drawings/draw_triple.h"
#include "drawings/program_state.h"
#include "program/triple_entry.h"
#include "program/upper_case.h"
#include "screen/cp437.h"
#include "pages/help.h"
#include "pages/menu.h"
#include "screen/screen.h"
#include "triples/steps.h"

namespace {

// N asks for m,n: no cursor, function or editing key reads as N (Left reads as K).
constexpr std::string_view commandSet = "EASDRCMLITQB+-12345N";

void drawCurrentTriple() {
  const Triple& triple = programState().triple;
  drawTriple(triple.a, triple.b, triple.c);
}

// Only the first pass, with the triple still 0, 0, 0, runs without a key.
void readCommand() {
  ProgramState& state = programState();
  if (state.triple.c <= 0) return;
  setColour(15);
  const std::string keyText = upperCase(waitKey());
  for (const char character : keyText) {
    if (commandSet.find(character) != std::string_view::npos) {
      state.currentCommand = std::string(1, character);
      return;
    }
  }
}

void changeMode(double mode) {
  programState().mode = mode;
  clearScreen();
  showMenu();
  drawCurrentTriple();
}

// C, M, the mode digits and N: they set up the screen, the mode or the entry before anything is shown.
void runSetUpCommand() {
  ProgramState& state = programState();
  const std::string& command = state.currentCommand;
  if (command == "C") {
    state.currentCommand = "E";
    clearScreen();
    showMenu();
  } else if (command == "M") {
    changeMode(static_cast<double>(static_cast<int>(state.mode) % 5 + 1));
  } else if (command.size() == 1 && command[0] >= '1' && command[0] <= '5') {
    changeMode(command[0] - '0');
  } else if (command == "N") {
    enterTriple();
  }
}

void setTriple(const Triple& triple) {
  programState().triple = triple;
  drawCurrentTriple();
}

void step(void (*stepRoutine)(Whole&, Whole&, Whole&)) {
  Triple& triple = programState().triple;
  stepRoutine(triple.a, triple.b, triple.c);
  drawCurrentTriple();
}

void showHelpPage() {
  clearScreen();
  showMenu();
  showHelp();
}

void quit() {
  setTextCursor(29, 1);
  printText(" - Ende -"_cp437);
  endLine();
}

bool dispatchCommand();

// The commands that show something: a triple, the help page, or the end. True when the program ends.
bool runShowCommand() {
  ProgramState& state = programState();
  const std::string command = state.currentCommand;
  if (command == "E") setTriple(baseTriple);
  if (command == "A") step(stepA);
  if (command == "S") step(stepS);
  if (command == "D") step(stepD);
  if (command == "B") setTriple(exampleTriple);
  if (command == "T") showHelpPage();
  if (command == "R") {
    if (state.triple.a >= 5) {
      step(stepBack);
    } else {
      state.currentCommand = "E";
      return dispatchCommand();
    }
  }
  if (command == "Q") quit();
  return command == "Q";
}

bool dispatchCommand() {
  runSetUpCommand();
  return runShowCommand();
}

}  // namespace

void runCommandLoop() {
  for (;;) {
    readCommand();
    if (dispatchCommand()) return;
  }
}
