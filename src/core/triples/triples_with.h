// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "triples/euclid_pair.h"
#include "triples/factor.h"
#include "triples/run_path.h"
#include "triples/work_budget.h"

enum class TriplesStatus {
  found,
  // 1 is no side of any triple.
  noneForOne,
  // 2, 6, 10, ...: a hypotenuse is odd, and an even leg is divisible by 4.
  noneTwoModFour,
  // Past 40 digits, or not factored within the budget.
  tooLarge,
  // The budget's hook said stop.
  interrupted,
};

enum class TripleOrder {
  // By c, then by the odd leg.
  byHypotenuse,
  // Too many to sort in time: first those with n as their hypotenuse, then those with n as a leg. In
  // each group the rows count in binary through the subsets of n's prime powers but the largest, the
  // smallest prime the lowest bit. A hypotenuse row is the product over n's prime powers p^e of
  // (m + ni)^e, where p = m² + n² and m > n, conjugated for the powers in its subset. A leg row splits n (n / 2 when n
  // is even) into u, the product of its subset, times v; its
  // Euclid pair is (u + v) / 2, |u - v| / 2, or for an even n the larger and the smaller of u and v.
  // Row 0 of the legs has u = 1.
  byPrimeSubsets,
};

// Below 2^64 n has at most 15 primes, so at most 16,384 triples; so many are sorted whatever n is.
inline constexpr std::uint64_t maxSortedTriples = 16384;

struct TripleWith {
  Triple triple;  // odd leg first, as the screen writes it: a odd, b even
  EuclidPair pair;
  Whole depth;
  RunPath path;
};

// Every primitive triple that has n as a leg or as its hypotenuse.
class TriplesWith {
 public:
  TriplesStatus status() const { return status_; }
  TripleOrder order() const { return order_; }
  std::uint64_t count() const { return hypotenuseCount_ + legCount_; }
  // The primes of n, once found.
  const Factorization& factors() const { return factors_; }

  // The rows from index `first` on, at most `count` of them.
  std::vector<TripleWith> rows(std::uint64_t first, std::size_t count) const;

 private:
  friend TriplesWith findTriples(const Whole& n, WorkBudget& budget);
  TriplesStatus find(const Whole& n, WorkBudget& budget);
  void sortAll();
  EuclidPair pairAt(std::uint64_t index) const;

  TriplesStatus status_ = TriplesStatus::found;
  TripleOrder order_ = TripleOrder::byHypotenuse;
  std::uint64_t hypotenuseCount_ = 0;
  std::uint64_t legCount_ = 0;
  Factorization factors_;
  // m + ni for each prime power of n, when n is a hypotenuse.
  std::vector<EuclidPair> gaussianPowers_;
  // The prime powers of n, or of n / 2 when n is even.
  std::vector<Whole> legPowers_;
  bool evenLeg_ = false;
  std::vector<EuclidPair> sorted_;
};

// n >= 1, factored within the budget; below 2^64 always.
TriplesWith findTriples(const Whole& n, WorkBudget& budget);
