// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/tree_place.h"
#include "triples/triple.h"

struct Screen;
struct ShownPage;
class Host;

// Asks on row 29 for m,n, for a,b,c or for a path of A, S and D and, if they make a triple, shows it
// (reduced where a,b,c have a common factor) and waits for Enter; returns the triple then. A refused
// or cancelled entry leaves everything but rows 29 and 30 as it was and returns nothing; row 28, which
// names the other forms while the entry waits, and says when the line is full or how the rules changed a
// typed m,n, gets back what it held.
// One number lists the triples that hold it, to pick one from, and `shown` names the list's page.
struct EnteredTriple {
  Triple triple;
  // Where a path's letters lead; for numbers, whose triples are short, nothing.
  std::optional<TreePlace> place;
};
std::optional<EnteredTriple> enterTriple(Screen& screen, Host& host, ShownPage& shown);
