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
#include "triples/perfect_power.h"
#include "triples/pollard_brent.h"
#include "triples/quadratic_sieve.h"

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

// Pollard-Brent's part past 2^64: enough for primes of about 6 digits, which it finds sooner than the
// sieve; the sieve's cost hardly depends on the size of the primes.
constexpr std::uint64_t wideRhoWork = 4'000;

bool isWord(const Wide& n) { return n <= std::numeric_limits<std::uint64_t>::max(); }

// Below 2^64 the work is sure to end soon, so only the hook can stop it.
bool spendOn(const Wide& n, std::uint64_t units, WorkBudget& budget) {
  return isWord(n) ? budget.spendPastLimit(units) : budget.spend(units);
}

// A divisor of n above 1 and below n, or n itself when it is prime; nothing once the budget ends. n has
// no factor below trialLimit, and is no perfect power.
std::optional<Wide> divisorOrPrime(const Wide& n, WorkBudget& budget) {
  if (isWord(n)) {
    const auto word = n.convert_to<std::uint64_t>();
    if (word < std::uint64_t{trialLimit} * trialLimit || isPrimeWord(word, budget)) return n;
    const auto found =
        pollardBrent(Montgomery64(word), [&](std::uint64_t units) { return budget.spendPastLimit(units); });
    if (!found) return std::nullopt;
    return Wide(*found);
  }
  // The test's powers: a Fermat test and the trials, a squaring or less per bit each.
  if (!budget.spend((wideTrials + 1) * (msb(n) + 1))) return std::nullopt;
  if (isProbablePrime(n)) return n;
  std::uint64_t rhoLeft = wideRhoWork;
  const auto found = pollardBrent(WideRing(n), [&](std::uint64_t units) {
    rhoLeft -= std::min(rhoLeft, units);
    return rhoLeft > 0 && budget.spend(units);
  });
  if (found) return found;
  if (!budget.spend(0)) return std::nullopt;
  const auto divisor = quadraticSieveDivisor(Whole(n), budget);
  if (!divisor) return std::nullopt;
  return Wide(*divisor);
}

// Each pending number with the times it divides n: a perfect power r^k puts r there k times as often.
bool split(const Wide& n, WorkBudget& budget, std::vector<Whole>& primes) {
  std::vector<std::pair<Wide, int>> pending{{n, 1}};
  while (!pending.empty()) {
    const auto [rest, times] = pending.back();
    pending.pop_back();
    if (rest == 1) continue;
    // Roots by Newton's iteration, a few divisions per exponent below 14.
    if (!spendOn(rest, 16, budget)) return false;
    if (const auto power = perfectPower(Whole(rest), trialLimit)) {
      pending.emplace_back(Wide(power->root), times * power->exponent);
      continue;
    }
    const auto divisor = divisorOrPrime(rest, budget);
    if (!divisor) return false;
    if (*divisor == rest) {
      primes.insert(primes.end(), times, Whole(rest));
    } else {
      pending.emplace_back(*divisor, times);
      pending.emplace_back(rest / *divisor, times);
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
