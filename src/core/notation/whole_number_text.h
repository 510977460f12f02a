// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "screen/number_text.h"
#include "triples/triple.h"

// A number of a triple, never negative, as printNumber would write it were it exact, without the closing
// blank: a blank, then every digit while there are at most `wholeDigits` (up to 24); a longer number
// takes the exponent form of printf's %G with `significantDigits` (up to 18) correctly rounded, ties
// to even.
NumberText wholeNumberText(const Whole& value, int wholeDigits, int significantDigits);

// As the pass lines write a number where it fits, and the pages always: a blank, then up to 24 digits
// or the 18-digit exponent form.
inline std::string wholeText(const Whole& value) { return std::string(wholeNumberText(value, 24, 18).view()); }
