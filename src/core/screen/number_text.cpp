// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

constexpr int mostDigits = 18;

// printf's %G: fixed below 10^digits and from 0.0001 on, exponent form otherwise, no trailing zeros.
// The old screen writes fractions without their leading zero: .5, not 0.5.
void putMagnitude(NumberText& text, double magnitude, int digits) {
  char written[32];
  const int length = std::snprintf(written, sizeof written, "%.*G", digits, magnitude);
  const std::string_view form(written, static_cast<std::size_t>(length));
  text.append(form.starts_with("0.") ? form.substr(1) : form);
}

}  // namespace

NumberText formatNumber(double value, int significantDigits) {
  NumberText text;
  if (std::isnan(value)) {
    text.append(" NaN");
    return text;
  }
  text.append(value < 0 ? "-" : " ");
  if (std::isinf(value)) {
    text.append("∞"_cp437);
  } else {
    putMagnitude(text, std::fabs(value), std::clamp(significantDigits, 1, mostDigits));
  }
  return text;
}

void printNumber(Screen& screen, double value) {
  printText(screen, formatNumber(value, 15).view());
  printText(screen, " ");
}
