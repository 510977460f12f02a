// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/picture_script.h"

#include "triples/run_path.h"
#include "triples/tree_path.h"

namespace {

// Builds key scripts that start with the mode digit and go on with a way's letters or with the
// triple's three sides. The two pictureScript overloads differ in where the way comes from and
// share the rest.
std::string entered(const std::string& line) { return "N" + line + "<Enter><Enter>"; }

std::string lettersScript(int mode, const std::string& letters) {
  // Mode 2 with "AAD" gives "2AAD"; from 50 letters on, they go between N and two Enters.
  return std::to_string(mode) + (letters.size() < pathEntryLetters ? letters : entered(letters));
}

}  // namespace

std::string pictureScript(int mode, const Triple& triple) {
  if (const auto letters = treePath(triple, maxAddressLetters)) return lettersScript(mode, *letters);
  return tripleScript(mode, triple);
}

std::string pictureScript(int mode, const Triple& triple, const TreePlace& place) {
  const RunPath way = wayOf(place);
  // Checked on the runs, before a huge count is spelt out as letters.
  if (depthOf(way) > maxAddressLetters) return tripleScript(mode, triple);
  return lettersScript(mode, lettersOf(way));
}

std::string tripleScript(int mode, const Triple& triple) {
  return std::to_string(mode) + entered(triple.a.str() + "," + triple.b.str() + "," + triple.c.str());
}
