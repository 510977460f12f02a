// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

// Clears the screen and draws the triple with all its ancestors in the current mode.
void drawTriple(Whole a, Whole b, Whole c);
