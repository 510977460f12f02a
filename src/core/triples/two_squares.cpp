// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/two_squares.h"

#include <cstdint>
#include <limits>
#include <utility>

// A square root t of -1 modulo p from a non-residue, then Euclid's algorithm on p and t: its first
// remainder below the root of p is m (Hermite and Serret).
std::optional<EuclidPair> twoSquares(const Whole& prime, WorkBudget& budget) {
  const bool word = prime <= std::numeric_limits<std::uint64_t>::max();
  // A power costs a squaring or less per bit.
  const auto spendPower = [&] {
    const std::uint64_t units = 2 * (msb(prime) + 1);
    return word ? budget.spendPastLimit(units) : budget.spend(units);
  };
  const Whole minusOne = prime - 1;
  Whole base = 2;
  for (;; ++base) {
    if (!spendPower()) return std::nullopt;
    if (powm(base, minusOne / 2, prime) == minusOne) break;
  }
  if (!spendPower()) return std::nullopt;
  Whole divisor = prime;
  Whole remainder = powm(base, minusOne / 4, prime);
  while (remainder * remainder > prime) {
    divisor %= remainder;
    std::swap(divisor, remainder);
  }
  return EuclidPair{remainder, sqrt(Whole(prime - remainder * remainder))};
}
