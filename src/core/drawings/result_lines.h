// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawings/walk.h"

struct Screen;
class Host;

// The last step of every pass in modes 1 to 4: lists the pass's triple in the colour of its sequence.
void printPassLine(Screen& screen, const Walk& walk, const Triple& t, int seqColour);
// True when the walk ends after this pass: at the base triple, or when a key was pressed (and dropped).
bool walkEnds(const Screen& screen, Host& host, const Whole& c);
// The letters of the walk's way from the base outwards, below the pass lines.
void printPath(Screen& screen, const Walk& walk);
