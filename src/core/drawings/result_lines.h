// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawings/walk.h"

// The last step of every pass in modes 1 to 4: lists the pass's triple.
void printPassLine(const Walk& walk, const Triple& t);
// True when the walk ends after this pass: at the base triple, or when a key was pressed (and dropped).
bool walkEnds(const Whole& c);
// The collected letters, the mode digit and the fixed labels of modes 1 and 4.
void closeWalk(const Walk& walk);
