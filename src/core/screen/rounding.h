// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

// std::round inline: on plain x86-64 it is a library call, and every line, box and circle rounds its
// points several times. Below 2^52 the whole part and the fraction of a double are exact; from there on
// every double is whole, and infinities and NaN stay as they are.
inline double roundHalfAway(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 0x1p52)) return value;
  const double whole = static_cast<double>(static_cast<long long>(magnitude));
  return std::copysign(whole + static_cast<double>(magnitude - whole >= 0.5), value);
}
