// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/shown_page.h"

#include "pages/picture_script.h"
#include "practice/practice_set.h"

namespace {

// A count of 0 or less gives no keys, so the first page of the facts or the branches adds none.
std::string enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<Enter>";
  return keys;
}

std::string pageKeys(const ShownPage& shown) {
  switch (shown.kind) {
    // The first Enter ends the number's entry, the others turn pages: number 15 at page 2 gives
    // N15 and three Enters.
    case ShownPage::Kind::list: return "N" + shown.number.str() + enters(1 + shown.page);
    case ShownPage::Kind::facts: return "I" + enters(shown.page);
    case ShownPage::Kind::branches: return "Z" + enters(shown.page);
    case ShownPage::Kind::help: return "T";
    // A drawing has no keys beyond its script; both callers return for the title and practice
    // before they get here.
    default: return {};
  }
}

}  // namespace

std::string shownPageKeys(const ShownPage& shown, const TreePlace& place) {
  if (shown.kind == ShownPage::Kind::title) return {};
  if (shown.kind == ShownPage::Kind::practice) return practiceKeys(shown.setNumber);
  return pictureScript(shown.mode, shown.triple, place) + pageKeys(shown);
}

std::string shownPageTripleKeys(const ShownPage& shown) {
  if (shown.kind == ShownPage::Kind::title) return {};
  if (shown.kind == ShownPage::Kind::practice) return practiceKeys(shown.setNumber);
  // Differs from shownPageKeys only in how the triple is reached, so it needs no place in the
  // tree.
  return tripleScript(shown.mode, shown.triple) + pageKeys(shown);
}
