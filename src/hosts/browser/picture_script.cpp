// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/browser/picture_script.h"

#include "triples/tree_path.h"

// With mode 2, a triple 5, 12, 13 written out by its numbers gives 2N5,12,13<Enter><Enter>, where
// each <Enter> is one named key.
std::string pictureScript(int mode, const Triple& triple) {
  std::string script = std::to_string(mode);
  if (const auto letters = treePath(triple, maxAddressLetters)) return script + *letters;
  return script + "N" + triple.a.str() + "," + triple.b.str() + "," + triple.c.str() + "<Enter><Enter>";
}
