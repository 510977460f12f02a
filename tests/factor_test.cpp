// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numbers_below_ten_to_forty.h"
#include "triples/factor.h"

namespace {

// Checks factorization against slow trial division, known factor lists and products built from
// random primes. Results are turned into text such as "2^2 3" and compared as strings, so the
// order of the primes and their exponents count as well. Each factorization draws on a work
// budget, generous in most tests; the later tests shrink it, interrupt it through its hook, or
// measure what was spent. The random generators have fixed seeds, so a failing number comes up
// again on the next run.
constexpr std::uint64_t plenty = oneSecondOfWork;

// The reference: every divisor from 2 up to the root, in turn.
std::vector<PrimePower> byTrialDivision(std::uint64_t n) {
  std::vector<PrimePower> primes;
  // Dividing each prime out completely means that no composite d can divide what is left. For 12,
  // d = 2 gives 2^2 and leaves 3; then 3 * 3 > 3 ends the loop.
  for (std::uint64_t d = 2; d * d <= n; ++d) {
    if (n % d != 0) continue;
    primes.push_back({d, 0});
    for (; n % d == 0; n /= d) ++primes.back().exponent;
  }
  // What remains has no divisor up to its root, so it is prime. For n = 1 the list stays empty.
  if (n > 1) primes.push_back({n, 1});
  return primes;
}

bool isPrimeByTrialDivision(std::uint64_t n) {
  if (n < 2) return false;
  for (std::uint64_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

std::uint64_t randomPrime(std::mt19937_64& random, std::uint64_t below) {
  for (;;) {
    // The remainder is taken before the lowest bit is set, so candidates are odd and, with an even
    // bound, stay below it. The prime 2 cannot come out, and a candidate of 1 is rejected.
    const std::uint64_t candidate = random() % below | 1;
    if (isPrimeByTrialDivision(candidate)) return candidate;
  }
}

// The Jacobi symbol (a/n) for odd n > 0, by quadratic reciprocity.
int jacobi(Whole a, Whole n) {
  a %= n;
  if (a < 0) a += n;
  int sign = 1;
  while (a != 0) {
    for (; !bit_test(a, 0); a >>= 1) {
      const auto r = static_cast<unsigned>(n % 8);
      if (r == 3 || r == 5) sign = -sign;
    }
    std::swap(a, n);
    if (a % 4 == 3 && n % 4 == 3) sign = -sign;
    a %= n;
  }
  return n == 1 ? sign : 0;
}

Whole half(Whole x, const Whole& n) { return (bit_test(x, 0) ? x + n : x) >> 1; }

// Baillie and PSW, apart from what the program does: a strong test to base 2, then a strong Lucas test
// with Selfridge's P = 1, Q = (1 - D) / 4. No composite that passes both is known.
bool isPrimeByBailliePSW(const Whole& n) {
  if (n < 2) return false;
  for (const int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (n % p == 0) return n == p;
  }
  Whole odd = n - 1;
  unsigned twos = 0;
  for (; !bit_test(odd, 0); odd >>= 1) ++twos;
  Whole x = powm(Whole(2), odd, n);
  for (unsigned i = 1; i < twos && x != 1 && x != n - 1; ++i) x = x * x % n;
  if (x != 1 && x != n - 1) return false;
  if (sqrt(n) * sqrt(n) == n) return false;
  int d = 5;
  while (jacobi(d, n) != -1) d = d > 0 ? -(d + 2) : -d + 2;
  const Whole dModN = (Whole(d) % n + n) % n;
  const Whole q = (Whole((1 - d) / 4) % n + n) % n;
  Whole lucasOdd = n + 1;
  unsigned lucasTwos = 0;
  for (; !bit_test(lucasOdd, 0); lucasOdd >>= 1) ++lucasTwos;
  // U_k, V_k and Q^k from the top bit of lucasOdd down, with P = 1.
  Whole u = 1;
  Whole v = 1;
  Whole qk = q;
  for (int bit = static_cast<int>(msb(lucasOdd)) - 1; bit >= 0; --bit) {
    u = u * v % n;
    v = (v * v + 2 * (n - qk)) % n;
    qk = qk * qk % n;
    if (bit_test(lucasOdd, static_cast<unsigned>(bit))) {
      const Whole nextU = half(u + v, n) % n;
      v = half(dModN * u + v, n) % n;
      u = nextU;
      qk = qk * q % n;
    }
  }
  if (u == 0 || v == 0) return true;
  for (unsigned r = 1; r < lucasTwos; ++r) {
    v = (v * v + 2 * (n - qk)) % n;
    qk = qk * qk % n;
    if (v == 0) return true;
  }
  return false;
}

std::string written(const Factorization& factors) {
  std::string text = factors.status == FactorStatus::factored ? "" : "not factored";
  for (const PrimePower& power : factors.primes) {
    text += (text.empty() ? "" : " ") + power.prime.str() +
            (power.exponent > 1 ? "^" + std::to_string(power.exponent) : "");
  }
  return text;
}

std::string written(const std::vector<PrimePower>& primes) {
  return written(Factorization{FactorStatus::factored, primes});
}

// Uses a fresh budget for each call, so work spent on one number does not shorten the next.
Factorization factorWithin(const Whole& n, std::uint64_t limit) {
  WorkBudget budget(limit);
  return factor(n, budget);
}

TEST(Factor, SmallNumbersAsTrialDivisionFactorsThem) {
  for (std::uint64_t n = 1; n <= 30000; ++n)
    ASSERT_EQ(written(factorWithin(n, plenty)), written(byTrialDivision(n))) << n;
}

TEST(Factor, RandomNumbersBelow2To40AsTrialDivisionFactorsThem) {
  std::mt19937_64 random(21);
  for (int i = 0; i < 200; ++i) {
    // The shift leaves 40 bits, which holds trial division to about a million divisors.
    const std::uint64_t n = random() >> 24;
    ASSERT_EQ(written(factorWithin(n, plenty)), written(byTrialDivision(n))) << n;
  }
}

// Products of primes that Pollard-Brent has to find: two of 32 bits, a square and a cube.
TEST(Factor, HardProductsBelow2To64) {
  std::mt19937_64 random(64);
  for (int i = 0; i < 40; ++i) {
    const std::uint64_t p = randomPrime(random, std::uint64_t{1} << 32);
    const std::uint64_t q = randomPrime(random, std::uint64_t{1} << 32);
    const std::uint64_t r = randomPrime(random, std::uint64_t{1} << 21);
    const auto twoPrimes = p < q ? std::vector<PrimePower>{{p, 1}, {q, 1}} : std::vector<PrimePower>{{q, 1}, {p, 1}};
    ASSERT_EQ(written(factorWithin(Whole(p) * q, plenty)),
              written(p == q ? std::vector<PrimePower>{{p, 2}} : twoPrimes));
    ASSERT_EQ(written(factorWithin(Whole(p) * p, plenty)), written(std::vector<PrimePower>{{p, 2}}));
    ASSERT_EQ(written(factorWithin(Whole(r) * r * r, plenty)), written(std::vector<PrimePower>{{r, 3}}));
  }
}

TEST(Factor, KnownNumbers) {
  const struct {
    const char* n;
    const char* primes;
  } cases[] = {
      {"1", ""},
      {"2", "2"},
      {"1105", "5 13 17"},
      {"1048576", "2^20"},
      {"1042441", "1021^2"},
      {"1046529", "3^2 11^2 31^2"},
      {"1050625", "5^4 41^2"},
      {"561", "3 11 17"},
      {"3215031751", "151 751 28351"},
      // A strong pseudoprime to the bases 2 to 23: the test needs its twelve.
      {"3825123056546413051", "149491 747451 34233211"},
      {"18446744073709551615", "3 5 17 257 641 65537 6700417"},
      {"18446744073709551557", "18446744073709551557"},
      {"18446744030759878681", "4294967291^2"},
      {"18446744073709551616", "2^64"},
      {"18446744073709551629", "18446744073709551629"},
      {"9999999999999999999999999999999999999999", "3^2 11 41 73 101 137 271 3541 9091 27961 1676321 5964848081"},
      {"1000000000000000000000000000000000000000", "2^39 5^39"},
      {"170141183460469231731687303715884105727", "170141183460469231731687303715884105727"},
      // 2^89 - 1 times a prime of 30 bits, and the fourth power of one of 32 bits.
      {"664613999749367995379973941415116797", "1073741827 618970019642690137449562111"},
      {"340282365336375215945099464469838299761", "4294967291^4"},
  };
  for (const auto& test : cases) EXPECT_EQ(written(factorWithin(Whole(test.n), plenty)), test.primes) << test.n;
}

// Whole when the primes multiply back to n and each passes a test of its own.
TEST(Factor, EveryHardNumberBelowTenToFortyWithinTheBudget) {
  for (const auto& [name, text] : numbersBelowTenToForty) {
    const Whole n(text);
    const Factorization factors = factorWithin(n, oneSecondOfWork);
    ASSERT_EQ(factors.status, FactorStatus::factored) << name;
    Whole product = 1;
    for (const PrimePower& power : factors.primes) {
      EXPECT_TRUE(isPrimeByBailliePSW(power.prime)) << name << ": " << power.prime;
      product *= pow(power.prime, power.exponent);
    }
    EXPECT_EQ(product, n) << name;
  }
}

TEST(Factor, BailliePSWTellsPrimesFromComposites) {
  for (const char* prime : {"2", "1021", "18446744073709551557", "9999999999999999999999999999999999999983"}) {
    EXPECT_TRUE(isPrimeByBailliePSW(Whole(prime))) << prime;
  }
  // A strong pseudoprime to the bases up to 23, a Carmichael number, a square and a product of two primes.
  for (const char* composite : {"1", "3825123056546413051", "9999999994508583051408237955035386396569",
                                "340282366920938463942989953348216553641", "83800978525782625433"}) {
    EXPECT_FALSE(isPrimeByBailliePSW(Whole(composite))) << composite;
  }
}

TEST(Factor, TooLargeOrOutOfBudget) {
  const struct {
    const char* name;
    Whole n;
    std::uint64_t limit;
    FactorStatus status;
  } cases[] = {
      {"0", 0, plenty, FactorStatus::tooLarge},
      {"41 digits, however easy", Whole("10000000000000000000000000000000000000000"), plenty, FactorStatus::tooLarge},
      {"40 digits, two primes of 20", Whole("1000000000000000005490000000000000001989"), 100'000,
       FactorStatus::tooLarge},
      {"a budget of nothing past 2^64", Whole("18446744073709551629") * 3, 0, FactorStatus::tooLarge},
      {"a budget of nothing below 2^64, which is always factored", Whole("18446744030759878681"), 0,
       FactorStatus::factored},
  };
  for (const auto& test : cases) EXPECT_EQ(factorWithin(test.n, test.limit).status, test.status) << test.name;
}

TEST(Factor, TheHookRunsEverySoManyUnitsAndCanStop) {
  // Two primes of 32 bits: Pollard-Brent needs thousands of units.
  const Whole n("18446743979220271189");
  int calls = 0;
  // The hook runs once per 1000 units and says whether to go on: true on calls 1 and 2, false on
  // call 3.
  WorkBudget budget(plenty, {1000, [&] { return ++calls < 3; }});
  EXPECT_EQ(factor(n, budget).status, FactorStatus::interrupted);
  // Exactly 3 also shows that the hook is not asked again after it has said stop.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(budget.interrupted());
  // The third call is due at 3000 units. Work may overshoot that mark a little, but must end
  // before a fourth would be due.
  EXPECT_GE(budget.spent(), 3000u);
  EXPECT_LT(budget.spent(), 4000u);
}

// The units spent depend on the number alone, so that every host stops at the same place.
TEST(Factor, SpendsTheSameEachTime) {
  for (const char* n :
       {"18446743979220271189", "664613999749367995379973941415116797", "1000000000000000005490000000000000001989"}) {
    WorkBudget first(plenty);
    WorkBudget second(plenty);
    const auto firstFactors = written(factor(Whole(n), first));
    ASSERT_EQ(written(factor(Whole(n), second)), firstFactors) << n;
    EXPECT_EQ(first.spent(), second.spent()) << n;
  }
}

}  // namespace
