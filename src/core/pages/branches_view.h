// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

struct Screen;

// Z's view: clears the screen and draws a primitive triple with its children and grandchildren, its
// parent and its way from 3, 4, 5, each triple in the colour of the step that made it, joined by lines
// in those colours.
void drawBranches(Screen& screen, const Triple& triple);
