// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawings/drawn_triple.h"
#include "triples/triple.h"

struct Screen;

// What a mode picture gets of one pass of the walk: the triple as drawn and exact, whether it is the
// base triple, how many steps back the walk has gone, and the colour code of its sequence.
struct Pass {
  DrawnTriple drawn;
  const Triple& exact;
  bool base = false;
  int depth = 0;
  int seqColour = 0;
};

// One pass of the walk in modes 1 to 4, drawn over the earlier passes. `edge` is the edge that the
// pass before left: mode 1 lines its rectangle up with it, decided on the exact triple, and leaves its
// own there; the other modes leave it be.
void drawMode1(Screen& screen, const Pass& pass, Whole& edge);
void drawMode2(Screen& screen, const Pass& pass, Whole& edge);
void drawMode3(Screen& screen, const Pass& pass, Whole& edge);
void drawMode4(Screen& screen, const Pass& pass, Whole& edge);

// Mode 4 before its walk: the previews of the three children, listed on rows 2 to 4.
void drawPreviews(Screen& screen, const Triple& given, int shift);

// Mode 5's picture, the same for every triple: the unit-circle construction and its texts.
void drawUnitCircle(Screen& screen, const Triple& given, int shift);
