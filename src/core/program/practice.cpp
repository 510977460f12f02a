// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/practice.h"

#include <optional>
#include <string>
#include <vector>

#include "drawings/draw_triple.h"
#include "notation/colour_roles.h"
#include "pages/practice_page.h"
#include "practice/practice_set.h"
#include "program/practice_answers.h"
#include "program/program.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "triples/typed_number.h"

namespace {

constexpr int entryRow = 29;
constexpr int refusalRow = 28;
constexpr std::string_view numberPrompt = "Übung Nr.? "_cp437;
constexpr std::string_view numberRefusal =
    "Übung Nr.: eine Zahl von 1 bis 9999, oder Enter allein für die heutige"_cp437;

void blankRow(Screen& screen, int row) {
  printAt(screen, row, 1, screen.textColour, std::string(textColumns - 1, ' '));
}

// The set's number as typed on row 29, or one from the date for Enter alone, which is then shown;
// nothing for Esc.
std::optional<int> askSetNumber(Screen& screen, Host& host) {
  for (;;) {
    blankRow(screen, entryRow);
    setTextCursor(screen, entryRow, 1);
    setColour(screen, headingColour);
    const auto typed = inputLine(screen, host, numberPrompt);
    if (!typed) return std::nullopt;
    if (typed->find_first_not_of(' ') == std::string::npos) {
      const int number = setNumberOfDate(host.dateText());
      printText(screen, std::to_string(number));
      return number;
    }
    const auto number = oneNumberOf(*typed);
    if (number && *number >= firstSetNumber && *number <= lastSetNumber) return static_cast<int>(*number);
    blankRow(screen, refusalRow);
    printAt(screen, refusalRow, 1, messageColour, numberRefusal);
  }
}

enum class Onwards { next, leave };

// Enter goes on; Esc, or the host's stop, leaves; any other key is nothing.
Onwards waitOnwards(Screen& screen, Host& host) {
  for (;;) {
    const LineKey key = waitLineKey(screen, host);
    if (key.kind == LineKey::Kind::enter) return Onwards::next;
    if (key.kind == LineKey::Kind::cancel) return Onwards::leave;
  }
}

// Asks until an answer is judged; nothing for Esc.
std::optional<Judgement> askAnswer(Screen& screen, Host& host, int setNumber, int index, const PracticeQuestion& q) {
  showPracticeQuestion(screen, setNumber, index, q);
  for (;;) {
    const auto typed = inputLine(screen, host, "");
    if (!typed) return std::nullopt;
    Judgement judgement = judgeAnswer(q, *typed);
    if (judgement.verdict != Verdict::refused) return judgement;
    showPracticeQuestion(screen, setNumber, index, q);
    showPracticeRefusal(screen, judgement.why);
  }
}

// The question, its verdict, and on Enter its triple's drawing; whether it was answered right, nothing
// when practice ends.
std::optional<bool> practiseQuestion(Program& program, int setNumber, int index, const PracticeQuestion& q) {
  Screen& screen = program.screen;
  const auto judgement = askAnswer(screen, program.host, setNumber, index, q);
  if (!judgement) return std::nullopt;
  const bool right = judgement->verdict == Verdict::right;
  showPracticeVerdict(screen, q, right, judgement->why);
  if (waitOnwards(screen, program.host) == Onwards::leave) return std::nullopt;
  drawTriple(screen, program.host, program.state.mode, q.drawn);
  if (waitOnwards(screen, program.host) == Onwards::leave) return std::nullopt;
  return right;
}

}  // namespace

void practise(Program& program) {
  const auto setNumber = askSetNumber(program.screen, program.host);
  if (!setNumber) return;
  // Until practice ends, the page shown is the set's start, whatever its questions draw.
  program.shown = {.kind = ShownPage::Kind::practice, .setNumber = *setNumber};
  const PracticeSet set = practiceSet(*setNumber);
  std::vector<int> missed;
  for (int index = 0; index < questionsPerSet; ++index) {
    const auto right = practiseQuestion(program, *setNumber, index, set.questions[static_cast<std::size_t>(index)]);
    if (!right || program.host.stopped()) return;
    if (!*right) missed.push_back(index + 1);
  }
  showPracticeScore(program.screen, *setNumber, missed);
  waitOnwards(program.screen, program.host);
}
