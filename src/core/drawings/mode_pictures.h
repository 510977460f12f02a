// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawings/drawn_triple.h"
#include "triples/triple.h"

struct Screen;

// What a mode picture gets of one pass of the walk: the triple as drawn, whether it is the base triple,
// how many steps back the walk has gone, and the colour code of its sequence.
struct Pass {
  DrawnTriple drawn;
  bool base = false;
  int depth = 0;
  int seqColour = 0;
};

// One pass of the walk in modes 1 to 4, drawn over the earlier passes in the window set at entry. Mode 1
// also lines each rectangle up with the one before, which it decides on the exact triple.
void drawMode1(Screen& screen, const Pass& pass, const Triple& exact, Whole& prevEdge);
void drawMode2(Screen& screen, const Pass& pass);
void drawMode3(Screen& screen, const Pass& pass);
void drawMode4(Screen& screen, const Pass& pass);

// Mode 4's entry: the S follower's window and the previews of the three children, rows 2 to 4.
void setUpMode4(Screen& screen, const Triple& given, int shift);

// The fixed unit-circle picture, which ends the drawing.
void drawMode5(Screen& screen);
