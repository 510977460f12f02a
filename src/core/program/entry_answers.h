// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>

#include "program/typed_entry.h"
#include "triples/tree_place.h"
#include "triples/triple.h"

// What the row shows of an accepted entry before its "? ": m and n, the next zone, then the triple;
// or, for a triple with a common factor, how it was reduced, alone in the message colour. `note`, for
// the row above, says how the rules changed a typed m,n.
struct EntryAnswer {
  Triple triple;
  std::string beforeZone;
  std::string afterZone;
  std::string reduction;
  std::string note;
  // Where a path's letters lead, which a walk back would take long to find; nothing for numbers.
  std::optional<TreePlace> place;
};

// The line that says why an entry is refused, which names the rule it breaks.
struct EntryRefusal {
  std::string message;
};

// One whole number, whose triples are listed to pick one from.
struct EntryPick {
  Whole number;
};

// The answer to what was typed, by its form: a path, or as many numbers as were typed.
std::variant<EntryAnswer, EntryRefusal, EntryPick> answerTo(const TypedEntry& typed);
