// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiet_host.h"

#include "screen/vector_font.h"
#include "triples/euclid_pair.h"

Screen startedScreen() {
  Screen screen;
  loadGlyphs();
  setColour(screen, 15, 8);
  return screen;
}

// Steps the pair, not the triple, and works out the sides once, after the last step; a count of 0
// gives the base.
Triple sStepsOut(int count) {
  EuclidPair pair = basePair();
  for (int i = 0; i < count; ++i) pair = applied(MnRule::twoMPlusN, pair);
  return legsInOrder(pair);
}
