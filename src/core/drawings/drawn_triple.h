// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "triples/triple.h"

// A triple as the pictures draw it: its numbers as doubles, each divided by the drawing's power of two.
struct DrawnTriple {
  double a = 0;
  double b = 0;
  double c = 0;
};

// The power of two by which a drawing divides all its numbers, fixed from the largest number it draws:
// 0 until that number nears the top of the double range, so that such pictures stay as they were.
int drawingShift(const Whole& largest);

// value / 2^shift, correctly rounded.
double drawnNumber(const Whole& value, int shift);
DrawnTriple drawnTriple(const Triple& triple, int shift);
