// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/triples_with.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "triples/factor.h"
#include "triples/two_squares.h"

namespace {

// Gaussian integers m + ni.
EuclidPair times(const EuclidPair& x, const EuclidPair& y) { return {x.m * y.m - x.n * y.n, x.m * y.n + x.n * y.m}; }
EuclidPair conjugate(const EuclidPair& x) { return {x.m, -x.n}; }

EuclidPair raised(const EuclidPair& x, int exponent) {
  EuclidPair result = x;
  for (int i = 1; i < exponent; ++i) result = times(result, x);
  return result;
}

// The pair of a row with n as hypotenuse, from z = m + ni up to sign and order.
EuclidPair pairOfGaussian(EuclidPair z) {
  z = {abs(z.m), abs(z.n)};
  if (z.m < z.n) std::swap(z.m, z.n);
  return z;
}

// The pair of a row with n as a leg, from the split of n, or n / 2, into u v.
EuclidPair pairOfSplit(Whole u, Whole v, bool evenLeg) {
  if (v < u) std::swap(u, v);
  if (evenLeg) return {v, u};
  return {(v + u) >> 1, (v - u) >> 1};
}

// All rows at once, one product for each: from `bit` on, each power goes to one side or the other.
void gaussianProducts(const std::vector<EuclidPair>& powers, std::size_t bit, const EuclidPair& z,
                      std::vector<EuclidPair>& pairs) {
  if (bit + 1 == powers.size()) {
    pairs.push_back(pairOfGaussian(z));
    return;
  }
  gaussianProducts(powers, bit + 1, times(z, powers[bit]), pairs);
  gaussianProducts(powers, bit + 1, times(z, conjugate(powers[bit])), pairs);
}

void splits(const std::vector<Whole>& powers, std::size_t bit, const Whole& u, const Whole& v, bool evenLeg,
            std::vector<EuclidPair>& pairs) {
  if (bit + 1 == powers.size()) {
    pairs.push_back(pairOfSplit(u, v, evenLeg));
    return;
  }
  splits(powers, bit + 1, u, v * powers[bit], evenLeg, pairs);
  splits(powers, bit + 1, u * powers[bit], v, evenLeg, pairs);
}

// A primitive triple's hypotenuse has no prime 3 mod 4, and is odd.
bool isHypotenuse(const Whole& n, const Factorization& factors) {
  return bit_test(n, 0) && std::all_of(factors.primes.begin(), factors.primes.end(),
                                       [](const PrimePower& power) { return integer_modulus(power.prime, 4) == 1; });
}

TriplesStatus failure(const WorkBudget& budget) {
  return budget.interrupted() ? TriplesStatus::interrupted : TriplesStatus::tooLarge;
}

}  // namespace

std::vector<TripleWith> TriplesWith::rows(std::uint64_t first, std::size_t count) const {
  std::vector<TripleWith> rows;
  for (std::uint64_t index = first; index < this->count() && index - first < count; ++index) {
    EuclidPair pair = order_ == TripleOrder::byHypotenuse ? sorted_[index] : pairAt(index);
    RunPath path = runPathOf(pair);
    Whole depth = depthOf(path);
    rows.push_back({oddLegFirst(pair), std::move(pair), std::move(depth), std::move(path)});
  }
  return rows;
}

EuclidPair TriplesWith::pairAt(std::uint64_t index) const {
  if (index < hypotenuseCount_) {
    EuclidPair z = gaussianPowers_.back();
    for (std::size_t bit = 0; bit + 1 < gaussianPowers_.size(); ++bit) {
      const EuclidPair& power = gaussianPowers_[bit];
      z = times(z, (index >> bit & 1) != 0 ? conjugate(power) : power);
    }
    return pairOfGaussian(std::move(z));
  }
  index -= hypotenuseCount_;
  Whole u = 1;
  Whole v = legPowers_.back();
  for (std::size_t bit = 0; bit + 1 < legPowers_.size(); ++bit) ((index >> bit & 1) != 0 ? u : v) *= legPowers_[bit];
  return pairOfSplit(std::move(u), std::move(v), evenLeg_);
}

TriplesStatus TriplesWith::find(const Whole& n, WorkBudget& budget) {
  if (n == 1) return TriplesStatus::noneForOne;
  if (integer_modulus(n, 4) == 2) return TriplesStatus::noneTwoModFour;
  factors_ = factor(n, budget);
  const Factorization& factors = factors_;
  if (factors.status != FactorStatus::factored) return failure(budget);
  // An odd leg n is (m + n)(m - n), an even one 2mn; either way each prime power goes whole to one
  // factor, since the two are coprime. Swapping the factors gives the same triple.
  evenLeg_ = !bit_test(n, 0);
  for (const PrimePower& power : factors.primes) {
    legPowers_.push_back(pow(power.prime, power.prime == 2 ? power.exponent - 1 : power.exponent));
  }
  const std::uint64_t half = std::uint64_t{1} << (factors.primes.size() - 1);
  legCount_ = half;
  // n = z times its conjugate for z = m + ni: each prime power gives z its Gaussian prime or that
  // prime's conjugate, and conjugating z gives the same triple.
  if (isHypotenuse(n, factors)) {
    for (const PrimePower& power : factors.primes) {
      const auto prime = twoSquares(power.prime, budget);
      if (!prime) return failure(budget);
      gaussianPowers_.push_back(raised(*prime, power.exponent));
    }
    hypotenuseCount_ = half;
  }
  return TriplesStatus::found;
}

// Rows with n as hypotenuse have c = n, below any other's, and go first, by their odd leg. With n as a
// leg, c grows with n of the pair (here k): c = n + 2k² for an odd n, and (m - k)² + n for an even n.
// The order is sorted rather than the rows, which are large to move.
void TriplesWith::sortAll() {
  std::vector<EuclidPair> pairs;
  pairs.reserve(count());
  if (hypotenuseCount_ != 0) gaussianProducts(gaussianPowers_, 0, gaussianPowers_.back(), pairs);
  splits(legPowers_, 0, 1, legPowers_.back(), evenLeg_, pairs);
  std::vector<Whole> keys;
  keys.reserve(count());
  for (std::uint64_t i = 0; i < count(); ++i) {
    const EuclidPair& pair = pairs[i];
    keys.push_back(i < hypotenuseCount_ ? Whole(pair.m * pair.m - pair.n * pair.n)
                   : evenLeg_           ? Whole(pair.m - pair.n)
                                        : pair.n);
  }
  std::vector<std::uint32_t> order(count());
  std::iota(order.begin(), order.end(), 0);
  const auto byKey = [&](std::uint32_t x, std::uint32_t y) { return keys[x] < keys[y]; };
  std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(hypotenuseCount_), byKey);
  std::sort(order.begin() + static_cast<std::ptrdiff_t>(hypotenuseCount_), order.end(), byKey);
  sorted_.reserve(count());
  for (const std::uint32_t index : order) sorted_.push_back(std::move(pairs[index]));
}

TriplesWith findTriples(const Whole& n, WorkBudget& budget) {
  TriplesWith found;
  found.status_ = found.find(n, budget);
  if (found.status_ != TriplesStatus::found) {
    found.hypotenuseCount_ = 0;
    found.legCount_ = 0;
  } else if (found.count() > maxSortedTriples) {
    found.order_ = TripleOrder::byPrimeSubsets;
  } else {
    found.sortAll();
  }
  return found;
}
