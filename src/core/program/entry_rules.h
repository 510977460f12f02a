// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "triples/tree_place.h"
#include "triples/triple.h"

// The text without the blanks around it.
std::string_view trimmed(std::string_view text);

// The numbers of an entry's line, as texts: commas and blanks separate them, and a comma with blanks
// around it is one separator. Two commas with nothing but blanks between them leave an empty number.
std::vector<std::string_view> entryNumbers(std::string_view line);

struct MN {
  double m = 0;
  double n = 0;
};

// The rules of m,n in the order they are tried, each one what refuses an entry that breaks it.
enum class MNRule {
  decimalNumbers,  // both are decimal numbers: digits, at most one point, an optional sign
  wholeM,          // m, held within 2 to 100, is whole
  nAtLeastOne,     // n, rounded, is at least 1
  nBelowM,         // n is below m once it has the other parity than m
  coprime,         // m and n have no common factor
};

// What the rules changed of the typed m and n, so that the entry can say so.
struct MNChanges {
  bool mHeld = false;     // m below 2 became 2, or m above 100 became 100
  bool nLowered = false;  // n above m became m - 1
  bool nRounded = false;  // n was not whole
  bool nParity = false;   // n, rounded, moved to the other parity than m
};

// m and n as the rules made them, and what they changed.
struct RuledMN {
  MN entry;
  MNChanges changes;
};

struct MNRefusal {
  MNRule rule;
  // m and n as the rules made them; `commonFactor` for a refusal by coprime.
  MN entry;
  long long commonFactor = 1;
  // m was held within 2 to 100.
  bool mHeld = false;
  // n was moved to the other parity than m (or rounded), so that the rule it breaks is the parity's.
  bool nMoved = false;
};

// m is held within 2 to 100, an n above m becomes m - 1, and n is rounded to the other parity than m;
// the entry is refused unless they then make a primitive triple.
std::variant<RuledMN, MNRefusal> mnOf(std::string_view m, std::string_view n);
// m² - n², 2mn, m² + n², the legs in order.
Triple tripleOfMN(MN entry);

// Three whole numbers above 0 written in digits alone, the legs in either order, with a² + b² = c².
struct ABCEntry {
  Triple typed;  // in the order typed
  Whole commonFactor;
  Triple reduced;  // divided by the common factor, in the order typed
};
// Nothing unless the numbers are such a triple, blanks around them allowed.
std::optional<ABCEntry> tripleOfABC(std::string_view a, std::string_view b, std::string_view c);
// The reduced triple, the legs in order.
Triple primitiveTriple(const ABCEntry& entry);

// A way out from 3, 4, 5 typed letter by letter: A, S and D, in either case, step the triple as they
// come, so that a way of any length takes no more memory than its triple. Blanks may follow the
// letters; anything else breaks the way until it is taken back.
class PathReading {
 public:
  void take(char character);
  // Takes back the last character taken.
  void takeBack();
  bool whole() const { return !brokenAt_; }
  const Triple& triple() const { return triple_; }
  // Where the letters lead, carried along as the steps carry it.
  const TreePlace& place() const { return place_; }
  // The characters taken, letters or not.
  std::size_t length() const { return length_; }

 private:
  Triple triple_ = baseTriple;
  TreePlace place_;
  std::size_t length_ = 0;
  std::size_t blanksAfter_ = 0;
  std::optional<std::size_t> brokenAt_;
};
