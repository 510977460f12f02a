// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

struct Screen;
class Host;

// What a drawing gives back to the command loop: the colour code of the sequence of the last triple it
// showed, and whether the current command is done (after a walk) or stays to run again (mode 5).
struct DrawnWalk {
  int seqColour = 0;
  bool commandDone = false;
};

// Clears the screen and draws the triple with all its ancestors in the given mode. A key pressed during
// the walk stops it and is dropped.
DrawnWalk drawTriple(Screen& screen, Host& host, int mode, const Triple& triple);
