// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/perfect_power.h"

#include <bit>

namespace {

// The largest r with r^k <= n, by Newton's iteration from above: it falls until it reaches r.
Whole integerRoot(const Whole& n, int k) {
  Whole root = Whole(1) << ((msb(n) + 1 + k - 1) / k);
  for (;;) {
    const Whole next = ((k - 1) * root + n / pow(root, k - 1)) / k;
    if (next >= root) return root;
    root = next;
  }
}

bool isPrimeExponent(int k) {
  for (int d = 2; d * d <= k; ++d) {
    if (k % d == 0) return false;
  }
  return true;
}

}  // namespace

std::optional<Power> perfectPower(const Whole& n, unsigned smallestPrime) {
  if (n < 4) return std::nullopt;
  // root >= smallestPrime, so root^k > n once k exceeds log n / log smallestPrime.
  const int maxExponent = static_cast<int>((msb(n) + 1) / (std::bit_width(smallestPrime) - 1));
  for (int k = 2; k <= maxExponent; ++k) {
    if (!isPrimeExponent(k)) continue;
    const Whole root = integerRoot(n, k);
    if (pow(root, k) == n) return Power{root, k};
  }
  return std::nullopt;
}
