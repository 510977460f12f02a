// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/tree_place.h"
#include "triples/triple.h"

struct Screen;

// Z's view: clears the screen and draws a primitive triple with its children and grandchildren, its
// parent and its way from 3, 4, 5, each triple in the colour of the step that made it, joined by lines
// in those colours. Where the view leaves numbers or letters of the way out, the pages after it give them
// all, and row 29 says that Enter shows them. Draws page `page` (from 0, the view; after the last the
// view again) and gives the page drawn.
int drawBranches(Screen& screen, const TreePlace& place, int page);
// The same from the triple alone, by the walk back.
int drawBranches(Screen& screen, const Triple& triple, int page);
