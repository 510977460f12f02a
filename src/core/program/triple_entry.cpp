// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/triple_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program/entry_rules.h"
#include "program/typed_entry.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/number_text.h"
#include "screen/screen.h"
#include "screen/whole_number_text.h"

namespace {

constexpr double entryRow = 29;
constexpr int noteRow = 28;
constexpr int messageColour = 12;
constexpr std::string_view prompt = "Werte bis etwa 100, 19 .... m,n "_cp437;
// From row 29, column 1 to the last cell but one of row 30: writing the screen's last cell scrolls it.
constexpr int entryCells = 2 * textColumns - 1;
constexpr std::size_t entryRoom = entryCells - prompt.size();
static_assert(entryRoom == 127, "the texts below name the room");

constexpr std::string_view fullNote = "Eingabe voll (127 Zeichen). Tiefere Tripel über ihren Weg: N, dann A, S und D"_cp437;
constexpr std::string_view tooLong = "Zu lange Eingabe: mehr als 127 Zeichen"_cp437;
constexpr std::string_view pathRefusal = "Ungültiger Weg: nur die Buchstaben A, S und D"_cp437;
constexpr std::string_view tripleRefusal = "Ungültiges Tripel a,b,c: ganze Zahlen über 0 mit a² + b² = c²"_cp437;

// What the row shows of an accepted entry before "? ": m and n, the next zone, then the triple; or,
// for a triple with a common factor, how it was reduced, alone in the message colour.
struct Answer {
  Triple triple;
  std::string beforeZone;
  std::string afterZone;
  std::string reduction;
};

// Row 28 under the note of a full entry, kept to be put back when the entry ends: it may hold the
// letters of the last drawing.
class FullNote {
 public:
  void show(Screen& screen) {
    if (saved_) return;
    saved_.emplace();
    std::copy_n(rowPixels(screen), saved_->pixels.size(), saved_->pixels.begin());
    std::copy_n(rowCells(screen), saved_->cells.size(), saved_->cells.begin());
    const TextCursor cursor = screen.textCursor;
    const int colour = screen.textColour;
    setTextCursor(screen, noteRow, 1);
    setColour(screen, messageColour);
    printText(screen, fullNote);
    setColour(screen, colour);
    screen.textCursor = cursor;
  }

  void restore(Screen& screen) {
    if (!saved_) return;
    std::copy(saved_->pixels.begin(), saved_->pixels.end(), rowPixels(screen));
    std::copy(saved_->cells.begin(), saved_->cells.end(), rowCells(screen));
    saved_.reset();
  }

 private:
  struct SavedRow {
    std::array<std::uint8_t, cellHeight * frameWidth> pixels;
    std::array<TextCell, textColumns> cells;
  };

  static std::uint8_t* rowPixels(Screen& screen) {
    return screen.frame.pixels.data() + (noteRow - 1) * cellHeight * frameWidth;
  }
  static TextCell* rowCells(Screen& screen) { return screen.text.data() + (noteRow - 1) * textColumns; }

  std::optional<SavedRow> saved_;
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

std::nullopt_t refuseEntry(Screen& screen, std::string_view message) {
  clearEntry(screen);
  setColour(screen, messageColour);
  printText(screen, message);
  return std::nullopt;
}

// The keys of the entry until Enter, echoed after the prompt; nothing when Esc cancels it.
std::optional<TypedEntry> typeEntry(Screen& screen, Host& host, FullNote& note) {
  printText(screen, prompt);
  const TextCursor start = screen.textCursor;
  TypedEntry typed(entryRoom);
  std::string shown;
  for (;;) {
    const LineKey key = waitLineKey(screen, host);
    switch (key.kind) {
      case LineKey::Kind::enter:
        return typed;
      case LineKey::Kind::cancel:
        return std::nullopt;
      case LineKey::Kind::erase:
        typed.takeBack();
        break;
      case LineKey::Kind::character:
        if (!typed.take(key.character)) note.show(screen);
        break;
    }
    std::string echo = typed.echo();
    repaintEcho(screen, start, shown, echo);
    shown = std::move(echo);
  }
}

std::string wholeText(double value) { return std::to_string(static_cast<long long>(value)); }

// Names the rule that refused the entry, with m and n as the rules made them.
std::string mnRefusal(const MNRefusal& refusal) {
  const std::string m = wholeText(refusal.entry.m);
  const std::string n = wholeText(refusal.entry.n);
  const std::string moved = "n wird " + n + std::string(" (andere Parität als m), "_cp437);
  std::string text(refusal.nMoved ? moved : "");
  switch (refusal.rule) {
    case MNRule::decimalNumbers:
      text = "zwei Dezimalzahlen, etwa 19,6 oder 19 6";
      break;
    case MNRule::wholeM:
      text = "m muss ganz sein";
      break;
    case MNRule::nAtLeastOne:
      text += refusal.nMoved ? "mindestens 1 nötig"_cp437 : "n muss mindestens 1 sein"_cp437;
      break;
    case MNRule::nBelowM:
      text += "kleiner als m nötig"_cp437;
      break;
    case MNRule::coprime:
      text += m + " und " + n + (refusal.nMoved ? ": Teiler " : " haben den gemeinsamen Teiler ") +
              std::to_string(refusal.commonFactor);
      break;
  }
  return std::string("Ungültige Werte m,n: "_cp437) + text;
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

std::optional<Answer> answerToMN(Screen& screen, std::string_view m, std::string_view n) {
  const auto entry = mnOf(m, n);
  if (const auto* refusal = std::get_if<MNRefusal>(&entry)) return refuseEntry(screen, mnRefusal(*refusal));
  const MN& mn = std::get<MN>(entry);
  Triple triple = tripleOfMN(mn);
  std::string shown = tripleText(triple);
  return Answer{std::move(triple), numberText(mn.m) + numberText(mn.n), std::move(shown), {}};
}

std::string numbersText(const Triple& triple) {
  return triple.a.str() + ", " + triple.b.str() + ", " + triple.c.str();
}

// "6, 8, 10 = 2 · (3, 4, 5) ", in the order typed; without its left side where that would not leave
// room for the "? " after it.
std::string reductionText(const ABCEntry& entry) {
  const std::string right = "= " + entry.commonFactor.str() + std::string(" · ("_cp437) + numbersText(entry.reduced) + ")";
  const std::string whole = numbersText(entry.typed) + " " + right;
  return (whole.size() + 3 <= static_cast<std::size_t>(entryCells) ? whole : right) + " ";
}

std::optional<Answer> answerToABC(Screen& screen, const std::vector<std::string_view>& numbers) {
  std::optional<ABCEntry> entry;
  if (numbers.size() == 3) entry = tripleOfABC(numbers[0], numbers[1], numbers[2]);
  if (!entry) return refuseEntry(screen, tripleRefusal);
  Triple triple = primitiveTriple(*entry);
  if (entry->commonFactor != 1) return Answer{std::move(triple), {}, {}, reductionText(*entry)};
  std::string shown = tripleText(triple);
  return Answer{std::move(triple), {}, std::move(shown), {}};
}

// The forms of numbers, told apart by how many are typed. One number has no form of its own.
std::optional<Answer> answerToNumbers(Screen& screen, const std::vector<std::string_view>& numbers) {
  switch (numbers.size()) {
    case 1:
      return refuseEntry(screen, mnRefusal({MNRule::decimalNumbers, {}}));
    case 2:
      return answerToMN(screen, numbers[0], numbers[1]);
    default:
      return answerToABC(screen, numbers);
  }
}

std::optional<Answer> answerToPath(Screen& screen, const PathReading& path) {
  if (!path.whole()) return refuseEntry(screen, pathRefusal);
  return Answer{path.triple(), {}, tripleText(path.triple()), {}};
}

// The entry's first letter chose its form: a path, or numbers.
std::optional<Answer> answerTo(Screen& screen, const TypedEntry& typed) {
  if (typed.cut()) return refuseEntry(screen, tooLong);
  if (const auto& path = typed.path()) return answerToPath(screen, *path);
  return answerToNumbers(screen, entryNumbers(typed.text()));
}

// The cell after the answer and its "? ", counted from the entry's first cell, when it starts at `start`.
int answerEnd(const Answer& answer, int start) {
  const int zoneStart = start + static_cast<int>(answer.beforeZone.size());
  const int column = zoneStart % textColumns;
  const int zone = std::min(zoneWidth - column % zoneWidth, textColumns - column);
  return zoneStart + zone + static_cast<int>(answer.afterZone.size()) + 2;
}

void showReduction(Screen& screen, std::string_view reduction) {
  const int colour = screen.textColour;
  clearEntry(screen);
  setColour(screen, messageColour);
  printText(screen, reduction);
  setColour(screen, colour);
}

// Right after the echo where the answer fits before the screen's last cell, else alone on cleared rows.
void showAnswer(Screen& screen, const Answer& answer, std::size_t echoed) {
  if (!answer.reduction.empty()) return showReduction(screen, answer.reduction);
  if (answerEnd(answer, static_cast<int>(prompt.size() + echoed)) > entryCells) clearEntry(screen);
  printText(screen, answer.beforeZone);
  nextZone(screen);
  printText(screen, answer.afterZone);
}

// The entry from its prompt to the "? " after its answer.
std::optional<Triple> askForTriple(Screen& screen, Host& host, FullNote& note) {
  blankRow(screen, entryRow, 78);
  const auto typed = typeEntry(screen, host, note);
  if (!typed) {
    clearEntry(screen);
    return std::nullopt;
  }
  auto answer = answerTo(screen, *typed);
  if (!answer) return std::nullopt;
  showAnswer(screen, *answer, typed->echo().size());
  // The number asked for here is not used; Enter goes on, Esc cancels.
  if (!inputLine(screen, host, "? "_cp437)) {
    clearEntry(screen);
    return std::nullopt;
  }
  return std::move(answer->triple);
}

}  // namespace

std::optional<Triple> enterTriple(Screen& screen, Host& host) {
  FullNote note;
  auto triple = askForTriple(screen, host, note);
  note.restore(screen);
  return triple;
}
