// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/command_loop.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "drawings/draw_triple.h"
#include "notation/colour_roles.h"
#include "pages/branches_view.h"
#include "pages/facts_page.h"
#include "pages/help.h"
#include "pages/menu.h"
#include "pages/mode_count.h"
#include "program/practice.h"
#include "program/program.h"
#include "program/triple_entry.h"
#include "program/upper_case.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "triples/steps.h"

namespace {

// The page the screen shows from now on, on the drawing of the current triple.
void setShown(Program& program, ShownPage::Kind kind, int page = 0) {
  program.shown = {.kind = kind, .mode = program.state.mode, .triple = program.state.triple, .page = page};
}

void drawCurrentTriple(Program& program) {
  ProgramState& state = program.state;
  setShown(program, ShownPage::Kind::drawing);
  const Triple& triple = state.triple;
  const DrawnWalk drawn = drawTriple(program.screen, program.host, state.mode, triple);
  state.seqColour = drawn.seqColour;
  if (drawn.commandDone) state.currentCommand = 0;
}

void changeMode(Program& program, int mode) {
  program.state.mode = mode;
  drawCurrentTriple(program);
}

// C runs as E, whose drawing clears the screen as every drawing does.
void restart(Program& program) { program.state.currentCommand = 'E'; }

void nextMode(Program& program) { changeMode(program, program.state.mode % modeCount + 1); }

void modeOfDigit(Program& program) { changeMode(program, program.state.currentCommand - '0'); }

void enterAndDraw(Program& program) {
  ProgramState& state = program.state;
  program.shown.entryWaits = true;
  auto entered = enterTriple(program.screen, program.host, program.shown);
  program.shown.entryWaits = false;
  if (entered) {
    state.triple = std::move(entered->triple);
    // Numbers fill one row at most, so the walk back from their triple is short.
    state.place = entered->place ? std::move(*entered->place) : *placeOf(state.triple);
    drawCurrentTriple(program);
    state.currentCommand = 0;
  }
}

// Practice leaves the triple and the mode as they were and shows them again; Enter then runs nothing.
void practiseAndReturn(Program& program) {
  practise(program);
  if (!program.host.stopped()) drawCurrentTriple(program);
  program.state.currentCommand = 0;
}

void setTriple(Program& program, const Triple& triple) {
  program.state.triple = triple;
  program.state.place = *placeOf(triple);
  drawCurrentTriple(program);
}

void showBase(Program& program, bool) { setTriple(program, baseTriple); }

void showExample(Program& program, bool) { setTriple(program, exampleTriple); }

template <Step stepRoutine, char letter>
void step(Program& program, bool) {
  ProgramState& state = program.state;
  stepOut(state.place, letter, state.triple);
  stepRoutine(state.triple);
  drawCurrentTriple(program);
}

void showHelpPage(Program& program, bool) {
  clearScreen(program.screen);
  showMenu(program.screen);
  showHelp(program.screen);
  setShown(program, ShownPage::Kind::help);
}

// The facts page behaves as the help page: any key that is no command shows it again, but Enter its
// next page.
void showFactsPage(Program& program, bool) {
  ProgramState& state = program.state;
  clearScreen(program.screen);
  showMenu(program.screen);
  state.page = showFacts(program.screen, program.host, state.place, state.page + (state.nextPage ? 1 : 0));
  setShown(program, ShownPage::Kind::facts, state.page);
}

// Z shows the branches, Enter while they are shown their next page, and any other key the drawing again.
void toggleBranches(Program& program, bool shown) {
  ProgramState& state = program.state;
  if (shown && !state.nextPage) {
    drawCurrentTriple(program);
    return;
  }
  state.page = drawBranches(program.screen, state.place, shown ? state.page + 1 : 0);
  state.branchesShown = true;
  setShown(program, ShownPage::Kind::branches, state.page);
}

bool dispatchCommand(Program& program);

// At the base there is no parent: R ends the pass as E.
void stepBackOrBase(Program& program, bool) {
  ProgramState& state = program.state;
  if (state.triple.a >= 5) {
    stepIn(state.place);
    stepBack(state.triple);
    drawCurrentTriple(program);
    return;
  }
  state.currentCommand = 'E';
  dispatchCommand(program);
}

// Q's words stand alone on the row, but for a mode's hint, which starts right of them: a refusal of the
// entry there goes first.
void quit(Program& program, bool) {
  Screen& screen = program.screen;
  constexpr int row = 29;
  constexpr std::string_view words = " - Ende -"_cp437;
  for (int column = 1; column <= static_cast<int>(words.size()); ++column) {
    if (cellAt(screen.text, row, column).character > ' ') {
      printAt(screen, row, 1, screen.textColour, std::string(textColumns, ' '));
      break;
    }
  }
  setTextCursor(screen, row, 1);
  printText(screen, words);
  endLine(screen);
  program.shown.ended = true;
}

// A command: what it sets up (the command, the mode or the entry) before anything is shown, and what it
// shows (a triple, a page, the branches, or the end), given whether Z's branches showed. Either may be
// nothing.
struct Command {
  char key;
  void (*setUp)(Program& program);
  void (*show)(Program& program, bool branchesShown);
};

constexpr std::array letterCommands{
    Command{'E', nullptr, showBase},
    Command{'A', nullptr, step<stepA, 'A'>},
    Command{'S', nullptr, step<stepS, 'S'>},
    Command{'D', nullptr, step<stepD, 'D'>},
    Command{'R', nullptr, stepBackOrBase},
    Command{'C', restart, nullptr},
    Command{'M', nextMode, nullptr},
    Command{'L', nullptr, nullptr},
    Command{'I', nullptr, showFactsPage},
    Command{'T', nullptr, showHelpPage},
    Command{'Q', nullptr, quit},
    Command{'B', nullptr, showExample},
    Command{'+', nullptr, nullptr},
    Command{'-', nullptr, nullptr},
    Command{'N', enterAndDraw, nullptr},
    Command{'Z', nullptr, toggleBranches},
    Command{'U', practiseAndReturn, nullptr},
};

// The letters, then a digit for each mode.
constexpr auto commandTable() {
  std::array<Command, letterCommands.size() + modeCount> table{};
  auto digit = std::copy(letterCommands.begin(), letterCommands.end(), table.begin());
  for (int mode = 1; mode <= modeCount; ++mode) *digit++ = Command{static_cast<char>('0' + mode), modeOfDigit, nullptr};
  return table;
}

constexpr auto commands = commandTable();

constexpr const Command* commandFor(char key) {
  const auto* found =
      std::find_if(commands.begin(), commands.end(), [key](const Command& command) { return command.key == key; });
  return key != 0 && found != commands.end() ? found : nullptr;
}

// A key without a character reads as a command only by this table: each is a PC key whose scan code is
// the command's character, which the program has always read as that command. A new command takes no
// key here unless it is written in. N asks for m,n, so no cursor, function or editing key reads as N
// (Left reads as K).
// Scan codes that only upper-casing makes letters (0x61 to 0x7A: Ctrl+F4 to Ctrl+F10, the Alt+F keys,
// Ctrl+PrtSc, Ctrl+Left, Ctrl+Right, Ctrl+PgDn, Ctrl+Home, Alt+1 to Alt+3) read as nothing, but for
// Ctrl+End, which reads as U, practice; and so does 0x45, Num Lock's, which never reaches the keyboard
// buffer.
struct ScanAlias {
  unsigned char scanCode;
  char command;
};

// clang-format off
constexpr ScanAlias scanAliases[] = {
    {0x2B, '+'},  // Alt+Backslash
    {0x2D, '-'},  // Alt+X
    {0x31, '1'},  // Alt+N
    {0x32, '2'},  // Alt+M
    {0x33, '3'},  // Alt+Comma
    {0x34, '4'},  // Alt+Period
    {0x35, '5'},  // Alt+Slash
    {0x41, 'A'},  // F7
    {0x42, 'B'},  // F8
    {0x43, 'C'},  // F9
    {0x44, 'D'},  // F10
    {0x49, 'I'},  // PgUp
    {0x4C, 'L'},  // keypad 5
    {0x4D, 'M'},  // Right
    {0x4E, 'N'},  // Alt+keypad plus
    {0x51, 'Q'},  // PgDn
    {0x52, 'R'},  // Ins
    {0x53, 'S'},  // Del
    {0x54, 'T'},  // Shift+F1
    {0x55, 'U'},  // Shift+F2
    {0x5A, 'Z'},  // Shift+F7
    {0x75, 'U'},  // Ctrl+End
};
// clang-format on

constexpr bool aliasesAreCommands() {
  return std::all_of(std::begin(scanAliases), std::end(scanAliases),
                     [](const ScanAlias& alias) { return commandFor(alias.command) != nullptr; });
}
static_assert(aliasesAreCommands(), "a scan code reads as a command of the table");

char commandOfScanCode(unsigned char scanCode) {
  const auto* found = std::find_if(std::begin(scanAliases), std::end(scanAliases),
                                   [scanCode](const ScanAlias& alias) { return alias.scanCode == scanCode; });
  return found != std::end(scanAliases) ? found->command : 0;
}

// Only the first pass, with the triple still 0, 0, 0, runs without a key.
void readCommand(Program& program) {
  ProgramState& state = program.state;
  if (state.triple.c <= 0) return;
  setColour(program.screen, headingColour);
  const std::string key = waitKey(program.screen, program.host);
  state.nextPage = key == "\r";
  if (const char command = commandOfKey(key)) {
    state.currentCommand = command;
    state.page = 0;
  }
}

// What the command sets up, then what the command it leaves shows: C leaves E, N and a drawing in modes 1
// to 4 leave none. True when the program ends, after Q.
bool dispatchCommand(Program& program) {
  const bool branchesShown = std::exchange(program.state.branchesShown, false);
  if (const Command* command = commandFor(program.state.currentCommand); command && command->setUp) {
    command->setUp(program);
  }
  const Command* command = commandFor(program.state.currentCommand);
  if (command && command->show) command->show(program, branchesShown);
  return command && command->key == 'Q';
}

}  // namespace

char commandOfKey(std::string_view keyText) {
  if (keyText.size() == 2 && keyText[0] == '\0') return commandOfScanCode(static_cast<unsigned char>(keyText[1]));
  for (const char character : upperCase(std::string(keyText))) {
    if (commandFor(character)) return character;
  }
  return 0;
}

void runCommandLoop(Program& program) {
  for (;;) {
    readCommand(program);
    if (program.host.stopped() || dispatchCommand(program)) return;
  }
}
