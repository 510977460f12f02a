// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "triples/tree_place.h"
#include "triples/triple.h"

// What the screen shows, as the command loop and the pages leave it at each key wait, and the keys that
// show it again from the start. Every page but the title stands on the drawing of `mode` and `triple`,
// which a key brings back; the list, the facts and the branches clear the screen, so their keys are the
// drawing's and then their own. Practice stands on nothing: its keys start the set afresh, whatever its
// questions draw.
struct ShownPage {
  enum class Kind { title, drawing, list, facts, branches, help, practice };

  Kind kind = Kind::title;
  int mode = 1;
  Triple triple{};
  // The list's: the number whose triples it lists.
  Whole number{};
  // Practice's: the set's number.
  int setNumber = 0;
  // Which page of the list, the facts or the branches, from 0.
  int page = 0;
  // The N entry asks on rows 29 and 30 over the page.
  bool entryWaits = false;
  // Q ended the program over the page.
  bool ended = false;

  bool operator==(const ShownPage&) const = default;
};

// The key script that shows the page again after the title: the drawing's script, then I, Z, T, or N
// with the number and Enter, and an Enter for each page after the first; for practice, U with the set's
// number and Enter, even where the date picked it. The entry and Q are left out,
// so that the program goes on from the page. `place` is where the triple under the page lies.
std::string shownPageKeys(const ShownPage& shown, const TreePlace& place);
// The same page with its triple typed as a, b, c: shorter than the letters of a deep triple.
std::string shownPageTripleKeys(const ShownPage& shown);
