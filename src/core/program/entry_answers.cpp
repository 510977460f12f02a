// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/entry_answers.h"

#include <string_view>
#include <utility>
#include <vector>

#include "notation/numbers_text.h"
#include "notation/whole_number_text.h"
#include "program/entry_rules.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/number_text.h"
#include "triples/typed_number.h"

namespace {

static_assert(entryRoom == 127, "the texts below name the room");

constexpr std::string_view tooLong = "Zu lange Eingabe: mehr als 127 Zeichen"_cp437;
constexpr std::string_view pathRefusal = "Ungültiger Weg: nur die Buchstaben A, S und D"_cp437;
constexpr std::string_view tripleRefusal = "Ungültiges Tripel a,b,c: ganze Zahlen über 0 mit a² + b² = c²"_cp437;
// A reduction stands alone on rows 29 and 30, before the "? " and the blank after it: it must not
// reach the screen's last cell, whose writing scrolls the screen.
constexpr std::size_t reductionRoom = 2 * textColumns - 1 - 3;

using Answer = std::variant<EntryAnswer, EntryRefusal, EntryPick>;

std::string integerText(double value) { return std::to_string(static_cast<long long>(value)); }

// A refusal longer than row 29 goes on on row 30 at a word, not inside one; none reaches row 30's end.
std::string brokenAtWord(const std::string& text) {
  constexpr auto row = static_cast<std::size_t>(textColumns);
  if (text.size() <= row) return text;
  const std::size_t blank = text.rfind(' ', row);
  return text.substr(0, blank) + std::string(row - blank, ' ') + text.substr(blank + 1);
}

// m is held at one end of 2 to 100.
std::string mHeldReason(double m) { return m == 2 ? "mindestens 2" : std::string("höchstens 100"_cp437); }

// Names the rule that refused the entry, with m and n as the rules made them. They are written only
// where those rules have brought them within 0 to 100: an n below 1 may lie past any integer.
std::string mnRefusal(const MNRefusal& refusal) {
  const double m = refusal.entry.m;
  const double n = refusal.entry.n;
  std::string text(refusal.mHeld ? "m wird " + integerText(m) + " (" + mHeldReason(m) + "), " : "");
  if (refusal.nMoved) text += "n wird " + integerText(n) + std::string(" (andere Parität als m), "_cp437);
  switch (refusal.rule) {
    case MNRule::decimalNumbers: text = "zwei Zahlen, durch Komma oder Leerzeichen getrennt"; break;
    case MNRule::wholeM: text = "m muss ganz sein"; break;
    case MNRule::nAtLeastOne:
      text += refusal.nMoved ? "mindestens 1 nötig"_cp437 : "n muss mindestens 1 sein"_cp437;
      break;
    case MNRule::nBelowM: text += "kleiner als m nötig"_cp437; break;
    case MNRule::coprime:
      text += integerText(m) + " und " + integerText(n) +
              (refusal.nMoved ? ": Teiler " : " haben den gemeinsamen Teiler ") + std::to_string(refusal.commonFactor);
      break;
  }
  return brokenAtWord(std::string("Ungültige Werte m,n: "_cp437) + text);
}

// As printNumber writes it.
std::string numberText(double value) { return std::string(formatNumber(value, 15).view()) + " "; }

// The pass lines' form, which writes a number of up to 24 digits whole.
std::string tripleText(const Triple& triple) {
  std::string text;
  for (const Whole* number : {&triple.a, &triple.b, &triple.c}) text += wholeText(*number) + " ";
  return text;
}

EntryAnswer answerWithTriple(Triple triple, std::string beforeZone = {}) {
  std::string shown = tripleText(triple);
  return {std::move(triple), std::move(beforeZone), std::move(shown), {}, {}, {}};
}

// What was drawn and why, where the rules changed what was typed; at most 74 characters, within row 28.
std::string changedMN(const RuledMN& ruled) {
  const MNChanges& changes = ruled.changes;
  std::vector<std::string> reasons;
  if (changes.mHeld) reasons.push_back("m " + mHeldReason(ruled.entry.m));
  if (changes.nLowered) reasons.emplace_back("n kleiner als m");
  if (changes.nRounded) reasons.emplace_back("n gerundet");
  if (changes.nParity) reasons.emplace_back("n hat die andere Parität als m"_cp437);
  if (reasons.empty()) return {};
  std::string note = "m,n = " + integerText(ruled.entry.m) + "," + integerText(ruled.entry.n) + ": " + reasons.front();
  for (std::size_t i = 1; i < reasons.size(); ++i) note += ", " + reasons[i];
  return note;
}

Answer answerToMN(std::string_view m, std::string_view n) {
  const auto entry = mnOf(m, n);
  if (const auto* refusal = std::get_if<MNRefusal>(&entry)) return EntryRefusal{mnRefusal(*refusal)};
  const RuledMN& ruled = std::get<RuledMN>(entry);
  EntryAnswer answer = answerWithTriple(tripleOfMN(ruled.entry), numberText(ruled.entry.m) + numberText(ruled.entry.n));
  answer.note = changedMN(ruled);
  return answer;
}

// "6, 8, 10 = 2 · (3, 4, 5) ", in the order typed; without its left side where that would run into
// the screen's last cell.
std::string reductionText(const ABCEntry& entry) {
  const std::string right =
      "= " + entry.commonFactor.str() + std::string(" · ("_cp437) + numbersText(entry.reduced) + ")";
  const std::string whole = numbersText(entry.typed) + " " + right;
  return (whole.size() <= reductionRoom ? whole : right) + " ";
}

Answer answerToABC(const std::vector<std::string_view>& numbers) {
  std::optional<ABCEntry> entry;
  if (numbers.size() == 3) entry = tripleOfABC(numbers[0], numbers[1], numbers[2]);
  if (!entry) return EntryRefusal{std::string(tripleRefusal)};
  if (entry->commonFactor == 1) return answerWithTriple(primitiveTriple(*entry));
  return EntryAnswer{primitiveTriple(*entry), {}, {}, reductionText(*entry), {}, {}};
}

// One whole number; any other lone number is refused as an m,n, which needs two.
Answer answerToOne(std::string_view number) {
  if (auto whole = oneNumberOf(number)) return EntryPick{std::move(*whole)};
  return EntryRefusal{mnRefusal({MNRule::decimalNumbers, {}})};
}

// The forms of numbers, told apart by how many are typed.
Answer answerToNumbers(const std::vector<std::string_view>& numbers) {
  switch (numbers.size()) {
    case 1: return answerToOne(numbers[0]);
    case 2: return answerToMN(numbers[0], numbers[1]);
    default: return answerToABC(numbers);
  }
}

Answer answerToPath(const PathReading& path) {
  if (!path.whole()) return EntryRefusal{std::string(pathRefusal)};
  EntryAnswer answer = answerWithTriple(path.triple());
  answer.place = path.place();
  return answer;
}

}  // namespace

Answer answerTo(const TypedEntry& typed) {
  if (typed.cut()) return EntryRefusal{std::string(tooLong)};
  if (const auto& path = typed.path()) return answerToPath(*path);
  return answerToNumbers(entryNumbers(typed.text()));
}
