// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "triples/triple.h"

// The one record of the program's state. It sits with the drawings, which read the mode and the colour
// of the sequence, so that nothing here reaches back up to the command loop.
struct ProgramState {
  Triple triple;
  double mode = 1;
  double seqColour = 0;
  std::string currentCommand = "E";
};

ProgramState& programState();
// Back to the values before start-up, so that one process can run the program again.
void resetProgramState();
