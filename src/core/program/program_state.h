// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "triples/triple.h"

// The program's state, which the command loop owns: the current triple, the display mode, the colour
// code of the sequence of the triple last drawn, and the command that a pass runs.
struct ProgramState {
  Triple triple;
  int mode = 1;
  int seqColour = 0;
  std::string currentCommand = "E";
};
