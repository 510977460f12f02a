// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <vector>

#include "triples/triple.h"
#include "triples/work_budget.h"

enum class FactorStatus {
  factored,
  // More than maxFactorDigits digits, or factors not found within the budget; 0 counts as well.
  tooLarge,
  // The budget's hook said stop.
  interrupted,
};

struct PrimePower {
  Whole prime = 0;
  int exponent = 0;
};

struct Factorization {
  FactorStatus status = FactorStatus::tooLarge;
  // Ascending primes; nothing for 1, and nothing unless factored.
  std::vector<PrimePower> primes;
};

inline constexpr int maxFactorDigits = 40;

// The primes of n: below 2^64 always, past the budget's limit if need be; above it when trial
// division, exact roots, Pollard-Brent, the quadratic sieve and a Miller-Rabin test find them within the
// budget, which every n below 10^40 leaves mostly unspent.
Factorization factor(const Whole& n, WorkBudget& budget);
// The primes of the product of `parts`, each factored in turn with the one budget; the first part not
// factored gives the status.
Factorization factor(std::initializer_list<Whole> parts, WorkBudget& budget);
