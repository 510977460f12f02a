// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

// Each step replaces (a, b, c) by a child in sequence A, S or D, or by the parent.
void stepA(Whole& a, Whole& b, Whole& c);
void stepS(Whole& a, Whole& b, Whole& c);
void stepD(Whole& a, Whole& b, Whole& c);
void stepBack(Whole& a, Whole& b, Whole& c);
