// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen/number_text.h"
#include "triples/triple.h"

// A number of a triple, never negative, as printNumber would write it were it exact, without the closing
// blank: a blank, then every digit while there are at most `wholeDigits` (up to 24); a longer number
// takes the exponent form of printf's %G with `significantDigits` (up to 18) correctly rounded, ties
// to even.
NumberText wholeNumberText(const Whole& value, int wholeDigits, int significantDigits);
