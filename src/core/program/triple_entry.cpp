// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/triple_entry.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "notation/colour_roles.h"
#include "pages/triples_page.h"
#include "program/entry_answers.h"
#include "program/typed_entry.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/row_note.h"
#include "screen/screen.h"

namespace {

constexpr int entryRow = 29;
constexpr int noteRow = 28;
constexpr std::string_view prompt = "Werte bis etwa 100, 19 .... m,n "_cp437;
// From row 29, column 1 to the last cell but one of row 30: writing the screen's last cell scrolls it.
constexpr int entryCells = 2 * textColumns - 1;
static_assert(entryCells - prompt.size() == entryRoom, "the line's room is what the prompt leaves");

constexpr std::string_view fullNote =
    "Eingabe voll (127 Zeichen). Tiefere Tripel über ihren Weg: N, dann A, S und D"_cp437;
// The prompt names m,n alone; while the entry waits, the row above names what else it reads.
constexpr std::string_view formsNote = "Statt m,n auch: a,b,c · eine Zahl (ihre Tripel) · ein Weg aus A, S, D"_cp437;

void blankRow(Screen& screen, int row, int width) {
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

// A refusal or a reduction, alone on the cleared rows; the text colour stays as it was.
void showMessage(Screen& screen, std::string_view message) {
  const int colour = screen.textColour;
  clearEntry(screen);
  setColour(screen, messageColour);
  printText(screen, message);
  setColour(screen, colour);
}

// The keys of the entry until Enter, echoed after the prompt; nothing when Esc cancels it.
std::optional<TypedEntry> typeEntry(Screen& screen, Host& host, RowNote& note) {
  printText(screen, prompt);
  const TextCursor start = screen.textCursor;
  note.show(screen, textColour, formsNote);
  TypedEntry typed;
  std::string shown;
  for (;;) {
    const LineKey key = waitLineKey(screen, host);
    switch (key.kind) {
      case LineKey::Kind::enter: return typed;
      case LineKey::Kind::cancel: return std::nullopt;
      case LineKey::Kind::erase: typed.takeBack(); break;
      case LineKey::Kind::character:
        if (!typed.take(key.character)) note.show(screen, messageColour, fullNote);
        break;
    }
    std::string echo = typed.echo();
    repaintEcho(screen, start, shown, echo);
    shown = std::move(echo);
  }
}

// The cell after the answer and its "? ", counted from the entry's first cell, when it starts at `start`.
int answerEnd(const EntryAnswer& answer, int start) {
  const int zoneStart = start + static_cast<int>(answer.beforeZone.size());
  const int column = zoneStart % textColumns;
  const int zone = std::min(zoneWidth - column % zoneWidth, textColumns - column);
  return zoneStart + zone + static_cast<int>(answer.afterZone.size()) + 2;
}

// Right after the echo where the answer fits before the screen's last cell, else alone on cleared rows.
void showAnswer(Screen& screen, const EntryAnswer& answer, std::size_t echoed) {
  if (!answer.reduction.empty()) return showMessage(screen, answer.reduction);
  if (answerEnd(answer, static_cast<int>(prompt.size() + echoed)) > entryCells) clearEntry(screen);
  printText(screen, answer.beforeZone);
  nextZone(screen);
  printText(screen, answer.afterZone);
}

// The entry from its prompt to the "? " after its answer.
std::optional<EnteredTriple> askForTriple(Screen& screen, Host& host, RowNote& note, ShownPage& shown) {
  blankRow(screen, entryRow, 78);
  const auto typed = typeEntry(screen, host, note);
  // The notes on typing end with it; the list of a number's triples clears the screen over the row.
  note.restore(screen);
  if (!typed) {
    clearEntry(screen);
    return std::nullopt;
  }
  auto answer = answerTo(*typed);
  if (const auto* pick = std::get_if<EntryPick>(&answer)) {
    PickedTriple picked = pickTripleWith(screen, host, pick->number, shown);
    if (!picked.refusal.empty()) showMessage(screen, picked.refusal);
    if (!picked.triple) return std::nullopt;
    return EnteredTriple{std::move(*picked.triple), {}};
  }
  if (const auto* refusal = std::get_if<EntryRefusal>(&answer)) {
    showMessage(screen, refusal->message);
    return std::nullopt;
  }
  EntryAnswer& accepted = std::get<EntryAnswer>(answer);
  showAnswer(screen, accepted, typed->echo().size());
  if (!accepted.note.empty()) note.show(screen, messageColour, accepted.note);
  // The number asked for here is not used; Enter goes on, Esc cancels.
  if (!inputLine(screen, host, "? "_cp437)) {
    clearEntry(screen);
    return std::nullopt;
  }
  return EnteredTriple{std::move(accepted.triple), std::move(accepted.place)};
}

}  // namespace

std::optional<EnteredTriple> enterTriple(Screen& screen, Host& host, ShownPage& shown) {
  RowNote note(noteRow);
  auto triple = askForTriple(screen, host, note, shown);
  note.restore(screen);
  return triple;
}
