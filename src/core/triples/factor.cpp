// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/factor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <boost/multiprecision/miller_rabin.hpp>

#include "triples/modular_rings.h"
#include "triples/pollard_brent.h"

namespace {

constexpr std::uint32_t trialLimit = 1024;

// The primes below trialLimit, by a sieve made once at compile time.
constexpr auto smallPrimes = [] {
  std::array<bool, trialLimit> composite{};
  std::array<std::uint32_t, 172> primes{};
  std::size_t count = 0;  // past 172 the sieve would not compile
  for (std::uint32_t i = 2; i < trialLimit; ++i) {
    if (composite[i]) continue;
    primes[count++] = i;
    for (std::uint32_t j = i * i; j < trialLimit; j += i) composite[j] = true;
  }
  return primes;
}();
static_assert(smallPrimes.back() == 1021, "every prime below 1024 is in the table");

const Whole& tenToTheMaxDigits() {
  static const Whole limit = boost::multiprecision::pow(Whole(10), maxFactorDigits);
  return limit;
}

// Strong probable prime to every base of the first twelve primes: below 3.1 * 10^23 only primes are.
// n has no factor below trialLimit.
bool isPrimeWord(std::uint64_t n, WorkBudget& budget) {
  const Montgomery64 ring(n);
  std::uint64_t odd = n - 1;
  const int twos = std::countr_zero(odd);
  odd >>= twos;
  const std::uint64_t one = ring.from(1);
  const std::uint64_t minusOne = ring.from(n - 1);
  for (std::size_t i = 0; i < 12; ++i) {
    budget.spendPastLimit(2 * 64);
    std::uint64_t x = ring.power(ring.from(smallPrimes[i]), odd);
    if (x == one || x == minusOne) continue;
    int squarings = 1;
    for (; squarings < twos && x != minusOne; ++squarings) x = ring.mul(x, x);
    if (x != minusOne) return false;
  }
  return true;
}

// Miller-Rabin as Boost does it, with bases from a generator seeded the same on every call, so that
// every host finds the same; its own default generator would carry its state from call to call.
constexpr unsigned wideTrials = 25;

bool isProbablePrime(const Wide& n) {
  boost::random::mt19937 bases(20260101);
  return boost::multiprecision::miller_rabin_test(n, wideTrials, bases);
}

// What is left of n after trial division, whose primes go to `primes`; nothing when the budget ends.
std::optional<Whole> withoutSmallPrimes(const Whole& n, WorkBudget& budget, std::vector<Whole>& primes) {
  const bool word = n <= std::numeric_limits<std::uint64_t>::max();
  Whole rest = n;
  for (const std::uint32_t prime : smallPrimes) {
    if (Whole(prime) * prime > rest) break;
    if (!(word ? budget.spendPastLimit(1) : budget.spend(1))) return std::nullopt;
    while (boost::multiprecision::integer_modulus(rest, prime) == 0) {
      rest /= prime;
      primes.emplace_back(prime);
    }
  }
  return rest;
}

// A divisor of n above 1 and below n, or n itself when it is prime; nothing once the budget ends. n has
// no factor below trialLimit.
std::optional<Wide> divisorOrPrime(const Wide& n, WorkBudget& budget) {
  if (n <= std::numeric_limits<std::uint64_t>::max()) {
    const auto word = n.convert_to<std::uint64_t>();
    if (word < std::uint64_t{trialLimit} * trialLimit || isPrimeWord(word, budget)) return n;
    const auto found = pollardBrent(Montgomery64(word), [&](std::uint64_t units) { return budget.spendPastLimit(units); });
    if (!found) return std::nullopt;
    return Wide(*found);
  }
  // The test's powers: a Fermat test and the trials, a squaring or less per bit each.
  if (!budget.spend((wideTrials + 1) * (msb(n) + 1))) return std::nullopt;
  if (isProbablePrime(n)) return n;
  return pollardBrent(WideRing(n), [&](std::uint64_t units) { return budget.spend(units); });
}

bool split(const Wide& n, WorkBudget& budget, std::vector<Whole>& primes) {
  std::vector<Wide> pending{n};
  while (!pending.empty()) {
    const Wide rest = pending.back();
    pending.pop_back();
    if (rest == 1) continue;
    const auto divisor = divisorOrPrime(rest, budget);
    if (!divisor) return false;
    if (*divisor == rest) {
      primes.emplace_back(rest);
    } else {
      pending.push_back(*divisor);
      pending.push_back(rest / *divisor);
    }
  }
  return true;
}

std::vector<PrimePower> grouped(std::vector<Whole> primes) {
  std::sort(primes.begin(), primes.end());
  std::vector<PrimePower> powers;
  for (Whole& prime : primes) {
    if (!powers.empty() && powers.back().prime == prime) {
      ++powers.back().exponent;
    } else {
      powers.push_back({std::move(prime), 1});
    }
  }
  return powers;
}

// The primes of n go to `primes`, unless the status says otherwise.
FactorStatus addPrimes(const Whole& n, WorkBudget& budget, std::vector<Whole>& primes) {
  if (n < 1 || n >= tenToTheMaxDigits()) return FactorStatus::tooLarge;
  const auto rest = withoutSmallPrimes(n, budget, primes);
  const bool whole = rest && split(Wide(*rest), budget, primes);
  if (budget.interrupted()) return FactorStatus::interrupted;
  return whole ? FactorStatus::factored : FactorStatus::tooLarge;
}

Factorization factorParts(std::span<const Whole> parts, WorkBudget& budget) {
  std::vector<Whole> primes;
  for (const Whole& part : parts) {
    const FactorStatus status = addPrimes(part, budget, primes);
    if (status != FactorStatus::factored) return {status, {}};
  }
  return {FactorStatus::factored, grouped(std::move(primes))};
}

}  // namespace

Factorization factor(const Whole& n, WorkBudget& budget) { return factorParts({&n, 1}, budget); }

Factorization factor(std::initializer_list<Whole> parts, WorkBudget& budget) {
  return factorParts({parts.begin(), parts.size()}, budget);
}
