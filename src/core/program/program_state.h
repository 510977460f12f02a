// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/tree_place.h"
#include "triples/triple.h"

// The program's state, which the command loop owns: the current triple, the display mode, the colour
// code of the sequence of the triple last drawn, the command that a pass runs (0 for none), and whether Z's
// view shows.
struct ProgramState {
  Triple triple;
  // Its m, n and way, which the steps carry along for the facts and the branches.
  TreePlace place;
  int mode = 1;
  int seqColour = 0;
  char currentCommand = 'E';
  // The screen shows Z's branches, so that Z goes back to the drawing.
  bool branchesShown = false;
  // The page of I or Z on the screen, and whether the last key was Enter, which shows their next page.
  int page = 0;
  bool nextPage = false;
};
