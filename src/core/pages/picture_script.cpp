// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/picture_script.h"

#include "triples/tree_path.h"

namespace {

std::string entered(const std::string& line) { return "N" + line + "<Enter><Enter>"; }

}  // namespace

std::string pictureScript(int mode, const Triple& triple) {
  const std::string digit = std::to_string(mode);
  if (const auto letters = treePath(triple, maxAddressLetters)) {
    return digit + (letters->size() < pathEntryLetters ? *letters : entered(*letters));
  }
  return tripleScript(mode, triple);
}

std::string tripleScript(int mode, const Triple& triple) {
  return std::to_string(mode) + entered(triple.a.str() + "," + triple.b.str() + "," + triple.c.str());
}
