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

// The first digits of a number, found once for its texts of several lengths: past 128 bits, finding
// them takes a power of 5 as long as the number.
class LeadingDigits {
 public:
  explicit LeadingDigits(const Whole& value);
  // As wholeNumberText writes the number.
  NumberText text(int wholeDigits, int significantDigits) const;

 private:
  char buffer_[40];
  int first_ = 0;    // where the digits start; they end at the buffer's end
  int dropped_ = 0;  // the digits that follow them
};

// As the pass lines write a number where it fits, and the pages always: a blank, then up to 24 digits
// or the 18-digit exponent form.
inline std::string wholeText(const Whole& value) { return std::string(wholeNumberText(value, 24, 18).view()); }
