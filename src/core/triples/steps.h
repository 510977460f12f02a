// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

// Each step replaces the triple by its child in sequence A, S or D, or by its parent.
void stepA(Triple& triple);
void stepS(Triple& triple);
void stepD(Triple& triple);
void stepBack(Triple& triple);

using Step = void (*)(Triple& triple);

// The step of the letter A, S or D.
Step stepOf(char letter);
