// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "pages/flowing_text.h"
#include "triples/triple.h"
#include "triples/triple_facts.h"

struct Screen;
class Host;

// The facts of a primitive triple ("Steckbrief"), written below the menu bar as the help page is: m and
// n with the sides they make, its ways in this tree and in Price's, its parent and children with the
// rules that make them, what 3, 4 and 5 divide, area, perimeter and inradius, and the primes of its
// sides where a small budget finds them. The factoring shows the host the screen now and then, and a
// key stops it and stays waiting. Where the facts take more than a page, writes page `page` (from 0, after
// the last the first again) and gives the page written.
int showFacts(Screen& screen, Host& host, const TreePlace& place, int page);
// The same from the triple alone, by the walk back.
int showFacts(Screen& screen, Host& host, const Triple& triple, int page);

// The page's lines, in the groups it stands apart.
std::vector<FlowGroup> factsLines(const TripleFacts& facts, const SideFactors& factors);
