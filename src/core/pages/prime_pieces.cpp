// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/prime_pieces.h"

#include <string>

#include "pages/joined.h"
#include "screen/cp437.h"

std::vector<Piece> primePieces(const Factorization& factors, int colour) {
  std::vector<Piece> pieces;
  for (const PrimePower& power : factors.primes) {
    const std::string exponent = power.exponent > 1 ? "^" + std::to_string(power.exponent) : "";
    // Whole: a prime in the exponent form would be another number.
    pieces.push_back({joined(pieces.empty() ? " "_cp437 : " * "_cp437, power.prime.str(), exponent), colour});
  }
  return pieces;
}
