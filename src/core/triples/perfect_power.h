// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/triple.h"

struct Power {
  Whole root = 0;
  int exponent = 0;
};

// n = root^exponent for a prime exponent, when there is one; n has no prime below `smallestPrime`,
// which bounds the exponents to try. Exact integer roots, so that no rounding decides.
std::optional<Power> perfectPower(const Whole& n, unsigned smallestPrime);
