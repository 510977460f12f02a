// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/entry_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

#include "triples/euclid_pair.h"
#include "triples/steps.h"
#include "triples/typed_number.h"

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

bool isDigit(char character) { return character >= '0' && character <= '9'; }

// Digits with at most one point after an optional sign; no exponent, no inf or nan.
bool isDecimal(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const auto digits = std::count_if(text.begin(), text.end(), isDigit);
  const auto points = std::count(text.begin(), text.end(), '.');
  return digits > 0 && points <= 1 && digits + points == static_cast<std::ptrdiff_t>(text.size());
}

std::optional<double> decimalNumber(std::string_view text) {
  text = trimmed(text);
  if (!isDecimal(text)) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  // strtod, as the browser build's standard library has no floating-point from_chars. The form is
  // checked above, and no locale is ever set, so the point is '.'.
  return std::strtod(std::string(text).c_str(), nullptr);
}

// m held within 2 to 100, an n above m brought down to m - 1, and n given the other parity than m.
MN clampedWithParity(MN entry) {
  const double m = std::max(std::min(entry.m, 100.0), 2.0);
  const double n = m < entry.n ? m - 1 : entry.n;
  const double half = std::trunc(std::round(n) / 2);
  return {m, std::fmod(m, 2) == 0 ? 2 * half + 1 : 2 * half};
}

// The first rule the clamped entry breaks; n is whole by then, but m need not be.
std::optional<MNRule> brokenRule(MN entry) {
  if (entry.m != std::trunc(entry.m)) return MNRule::wholeM;
  if (entry.n < 1) return MNRule::nAtLeastOne;
  if (entry.n >= entry.m) return MNRule::nBelowM;
  if (std::gcd(static_cast<long long>(entry.m), static_cast<long long>(entry.n)) != 1) return MNRule::coprime;
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> entryNumbers(std::string_view line) {
  std::vector<std::string_view> numbers;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(line.find(',', start), line.size());
    const std::string_view part = line.substr(start, comma - start);
    const std::size_t countBefore = numbers.size();
    for (std::size_t at = part.find_first_not_of(' '); at != std::string_view::npos;) {
      const std::size_t end = std::min(part.find(' ', at), part.size());
      numbers.push_back(part.substr(at, end - at));
      at = part.find_first_not_of(' ', end);
    }
    if (numbers.size() == countBefore) numbers.push_back({});
    if (comma == line.size()) return numbers;
    start = comma + 1;
  }
}

std::variant<RuledMN, MNRefusal> mnOf(std::string_view m, std::string_view n) {
  const auto typedM = decimalNumber(m);
  const auto typedN = decimalNumber(n);
  if (!typedM || !typedN) return MNRefusal{MNRule::decimalNumbers, {}};
  const MN entry = clampedWithParity({*typedM, *typedN});
  const double roundedN = std::round(*typedN);
  const bool mHeld = entry.m != *typedM;
  const auto rule = brokenRule(entry);
  if (!rule) {
    const bool nLowered = *typedN > entry.m;
    return RuledMN{entry, {mHeld, nLowered, !nLowered && roundedN != *typedN, !nLowered && entry.n != roundedN}};
  }
  MNRefusal refusal{*rule, entry};
  refusal.mHeld = mHeld;
  refusal.nMoved = entry.n != roundedN && *rule != MNRule::wholeM && (*rule != MNRule::nAtLeastOne || roundedN >= 1);
  if (*rule == MNRule::coprime) {
    refusal.commonFactor = std::gcd(static_cast<long long>(entry.m), static_cast<long long>(entry.n));
  }
  return refusal;
}

Triple tripleOfMN(MN entry) { return legsInOrder({static_cast<long long>(entry.m), static_cast<long long>(entry.n)}); }

// With a² + b² = c², a number dividing both legs divides c as well.
std::optional<ABCEntry> tripleOfABC(std::string_view a, std::string_view b, std::string_view c) {
  auto wholeA = oneNumberOf(a);
  auto wholeB = oneNumberOf(b);
  auto wholeC = oneNumberOf(c);
  if (!wholeA || !wholeB || !wholeC) return std::nullopt;
  Triple typed{std::move(*wholeA), std::move(*wholeB), std::move(*wholeC)};
  if (typed.a == 0 || typed.b == 0 || typed.a * typed.a + typed.b * typed.b != typed.c * typed.c) return std::nullopt;
  Whole factor = gcd(typed.a, typed.b);
  Triple reduced{typed.a / factor, typed.b / factor, typed.c / factor};
  return ABCEntry{std::move(typed), std::move(factor), std::move(reduced)};
}

Triple primitiveTriple(const ABCEntry& entry) {
  Triple triple = entry.reduced;
  if (triple.a > triple.b) std::swap(triple.a, triple.b);
  return triple;
}

void PathReading::take(char character) {
  ++length_;
  if (brokenAt_) return;
  const char letter = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
  if (letter == ' ') {
    ++blanksAfter_;
  } else if (blanksAfter_ == 0 && (letter == 'A' || letter == 'S' || letter == 'D')) {
    stepOut(place_, letter, triple_);
    stepOf(letter)(triple_);
  } else {
    brokenAt_ = length_ - 1;
  }
}

// Every step has the parent as its inverse, so a letter is taken back by stepping back.
void PathReading::takeBack() {
  if (length_ == 0) return;
  --length_;
  if (brokenAt_) {
    if (*brokenAt_ == length_) brokenAt_.reset();
  } else if (blanksAfter_ > 0) {
    --blanksAfter_;
  } else {
    stepIn(place_);
    stepBack(triple_);
  }
}
