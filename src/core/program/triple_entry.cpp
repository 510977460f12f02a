// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/triple_entry.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pages/triples_page.h"
#include "program/entry_rules.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/number_text.h"
#include "screen/screen.h"
#include "screen/whole_number_text.h"

namespace {

constexpr double entryRow = 29;
constexpr std::string_view prompt = "Werte bis etwa 100, 19 .... m,n "_cp437;
// From row 29, column 1 to the last cell but one of row 30: writing the screen's last cell scrolls it.
constexpr int entryCells = 2 * textColumns - 1;

// What the row shows of an accepted entry before "? ": m and n, the next zone, then the triple.
struct Answer {
  Triple triple;
  std::string beforeZone;
  std::string afterZone;
};

void blankRow(Screen& screen, double row, int width) {
  setTextCursor(screen, row, 1);
  printText(screen, std::string(static_cast<std::size_t>(width), ' '));
  setTextCursor(screen, row, 1);
}

// All the entry wrote: its echo and its answer may run on into row 30.
void clearEntry(Screen& screen) {
  const bool spilled = textRow(screen) > entryRow;
  if (spilled) blankRow(screen, entryRow + 1, textColumns - 1);
  blankRow(screen, entryRow, textColumns);
}

void refuseEntry(Screen& screen, std::string_view message) {
  clearEntry(screen);
  setColour(screen, 12);
  printText(screen, message);
}

// As printNumber writes it.
std::string numberText(double value) { return std::string(formatNumber(value, 15).view()) + " "; }

// The pass lines' form, which writes a number of up to 24 digits whole.
std::string tripleText(const Triple& triple) {
  std::string text;
  for (const Whole* number : {&triple.a, &triple.b, &triple.c}) {
    text += wholeNumberText(*number, 24, 18).view();
    text += " ";
  }
  return text;
}

std::optional<Answer> answerTo(Screen& screen, std::string_view line) {
  if (std::count(line.begin(), line.end(), ',') >= 2) {
    auto triple = tripleOfABC(line);
    if (!triple) {
      refuseEntry(screen, "Ungültiges Tripel a,b,c: ganze Zahlen mit a² + b² = c², teilerfremd"_cp437);
      return std::nullopt;
    }
    return Answer{*triple, "", tripleText(*triple)};
  }
  const auto entry = mnOfLine(line);
  if (!entry) {
    refuseEntry(screen, "Ungültige Werte m,n: ganze Zahlen mit m > n > 0, teilerfremd"_cp437);
    return std::nullopt;
  }
  const Triple triple = tripleOfMN(*entry);
  return Answer{triple, numberText(entry->m) + numberText(entry->n), tripleText(triple)};
}

// The cell after the answer and its "? ", counted from the entry's first cell, when it starts at `start`.
int answerEnd(const Answer& answer, int start) {
  const int zoneStart = start + static_cast<int>(answer.beforeZone.size());
  const int column = zoneStart % textColumns;
  const int zone = std::min(zoneWidth - column % zoneWidth, textColumns - column);
  return zoneStart + zone + static_cast<int>(answer.afterZone.size()) + 2;
}

// Right after the echo where the answer fits before the screen's last cell, else alone on cleared rows.
void showAnswer(Screen& screen, const Answer& answer, std::size_t echoed) {
  if (answerEnd(answer, static_cast<int>(prompt.size() + echoed)) > entryCells) clearEntry(screen);
  printText(screen, answer.beforeZone);
  nextZone(screen);
  printText(screen, answer.afterZone);
}

}  // namespace

std::optional<Triple> enterTriple(Screen& screen, Host& host) {
  blankRow(screen, entryRow, 78);
  const auto line = inputLine(screen, host, prompt);
  if (!line) {
    clearEntry(screen);
    return std::nullopt;
  }
  if (const auto number = oneNumberOf(*line)) {
    PickedTriple picked = pickTripleWith(screen, host, *number);
    if (!picked.refusal.empty()) refuseEntry(screen, picked.refusal);
    return std::move(picked.triple);
  }
  auto answer = answerTo(screen, *line);
  if (!answer) return std::nullopt;
  showAnswer(screen, *answer, line->size());
  // The number asked for here is not used; Enter goes on, Esc cancels.
  if (!inputLine(screen, host, "? "_cp437)) {
    clearEntry(screen);
    return std::nullopt;
  }
  return std::move(answer->triple);
}
