// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/quadratic_sieve.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// For n of 40 digits and a polynomial a x² + 2 b x + c with |x| < 2^17, a and b need 64 bits and c
// and the values 90; only b² - kn needs more, once per polynomial.
__extension__ typedef __int128 Signed;
__extension__ typedef unsigned __int128 Unsigned;

namespace {

struct Size {
  int bits;  // of kn, at most
  std::uint32_t primes;
  std::uint32_t halfWidth;
};

constexpr Size sizes[] = {
    {72, 60, 8192},    {84, 90, 16384},   {96, 130, 16384},  {108, 180, 32768},
    {114, 300, 16384}, {120, 420, 16384}, {126, 600, 16384}, {144, 900, 16384},
};

// Primes below this are not sieved, since they cost the most and say the least; the threshold allows for
// them.
constexpr std::uint32_t firstSievedPrime = 40;
// More relations than primes by this many: each dependency splits n with probability 1/2 or better.
constexpr std::uint32_t extraRelations = 24;

std::uint64_t powerMod(std::uint64_t base, std::uint64_t exponent, std::uint32_t p) {
  std::uint64_t result = 1;
  for (base %= p; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = result * base % p;
    base = base * base % p;
  }
  return result;
}

std::uint32_t inverseMod(std::uint64_t a, std::uint32_t p) {
  std::int64_t r0 = p;
  std::int64_t r1 = static_cast<std::int64_t>(a % p);
  std::int64_t s0 = 0;
  std::int64_t s1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    s0 = std::exchange(s1, s0 - q * s1);
  }
  return static_cast<std::uint32_t>(s0 < 0 ? s0 + p : s0);
}

// A square root of the residue r modulo the odd prime p, by Tonelli and Shanks.
std::uint32_t squareRootMod(std::uint32_t r, std::uint32_t p) {
  std::uint32_t odd = p - 1;
  const int twos = std::countr_zero(odd);
  odd >>= twos;
  std::uint32_t z = 2;
  while (powerMod(z, (p - 1) / 2, p) != p - 1) ++z;
  std::uint64_t c = powerMod(z, odd, p);
  std::uint64_t t = powerMod(r, odd, p);
  std::uint64_t root = powerMod(r, (odd + 1) / 2, p);
  for (int m = twos; t != 1;) {
    int i = 0;
    for (std::uint64_t square = t; square != 1; square = square * square % p) ++i;
    for (int j = 0; j < m - i - 1; ++j) c = c * c % p;
    root = root * c % p;
    c = c * c % p;
    t = t * c % p;
    m = i;
  }
  return static_cast<std::uint32_t>(root);
}

// log2 x rounded, in integers so that every host sieves alike.
int roundedLog(Unsigned x) {
  const int width = 128 - (x >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(x >> 64))
                                        : 64 + std::countl_zero(static_cast<std::uint64_t>(x)));
  if (width <= 1) return 0;
  // x >= 2^(width - 0.5) when x² >= 2^(2 width - 1); the top 32 bits decide.
  const auto top = static_cast<std::uint64_t>(width > 32 ? x >> (width - 32) : x << (32 - width));
  return top * top >= (std::uint64_t{1} << 63) ? width : width - 1;
}

Unsigned unsignedOf(const Whole& x) {
  const Whole mask = (Whole(1) << 64) - 1;
  return (static_cast<Unsigned>(static_cast<std::uint64_t>(x >> 64)) << 64) | static_cast<std::uint64_t>(x & mask);
}

Signed signedOf(const Whole& x) {
  return x < 0 ? -static_cast<Signed>(unsignedOf(-x)) : static_cast<Signed>(unsignedOf(x));
}

Whole wholeOf(Unsigned x) { return (Whole(static_cast<std::uint64_t>(x >> 64)) << 64) | static_cast<std::uint64_t>(x); }

std::vector<std::uint32_t> primesBelow(std::uint32_t limit) {
  std::vector<bool> composite(limit);
  std::vector<std::uint32_t> primes;
  for (std::uint32_t i = 2; i < limit; ++i) {
    if (composite[i]) continue;
    primes.push_back(i);
    for (std::uint64_t j = std::uint64_t{i} * i; j < limit; j += i) composite[j] = true;
  }
  return primes;
}

struct BasePrime {
  std::uint32_t p;
  std::uint32_t root;  // of kn modulo p
  std::uint8_t log;
};

// (a x + b)² - kn = a Q(x): the primes of a Q(x), as indices into the factor base, and a x + b.
struct Relation {
  Whole y;
  std::vector<std::uint32_t> primes;
  bool negative = false;
  std::uint64_t largePrime = 1;
};

class Sieve {
 public:
  Sieve(const Whole& n, WorkBudget& budget);
  // A divisor, or nothing once the budget ends or the base holds one.
  std::optional<Whole> divisor();

 private:
  bool makeBase();
  bool chooseA();
  bool startPolynomials();
  void nextB(std::uint32_t index);
  bool sieveAndCollect();
  void collect(std::int64_t x, std::uint32_t position);
  std::optional<Whole> fromDependencies() const;

  const Whole& n_;
  WorkBudget& budget_;
  Whole kn_;
  Size size_{};
  std::vector<BasePrime> base_;
  std::optional<Whole> baseDivisor_;
  std::uint64_t largePrimeLimit_ = 0;
  std::uint8_t threshold_ = 0;
  std::mt19937 random_{20260103};

  std::uint64_t a_ = 0;
  std::vector<std::uint32_t> aFactors_;
  std::vector<bool> dividesA_;
  std::unordered_set<std::uint64_t> usedA_;
  std::vector<std::uint64_t> bParts_;
  std::vector<int> bSigns_;
  Signed b_ = 0;
  Signed c_ = 0;
  // Per base prime: the two roots of Q, as positions in the sieve, and per part of b their change.
  std::vector<std::uint32_t> roots1_;
  std::vector<std::uint32_t> roots2_;
  std::vector<std::vector<std::uint32_t>> rootSteps_;
  std::vector<std::uint8_t> sieve_;

  std::vector<Relation> relations_;
  // Each row of the matrix: one relation, or two that share their large prime.
  std::vector<std::vector<std::uint32_t>> rows_;
  std::unordered_map<std::uint64_t, std::uint32_t> partials_;
};

Sieve::Sieve(const Whole& n, WorkBudget& budget) : n_(n), budget_(budget), kn_(n) {
  const auto bits = static_cast<int>(msb(kn_) + 1);
  size_ = *std::find_if(std::begin(sizes), std::end(sizes) - 1, [&](const Size& s) { return bits <= s.bits; });
}

bool Sieve::makeBase() {
  base_.push_back({2, 1, 1});
  for (std::uint32_t limit = 8 * size_.primes; base_.size() < size_.primes; limit *= 2) {
    base_.resize(1);
    for (const std::uint32_t p : primesBelow(limit)) {
      if (p == 2) continue;
      const auto residue = static_cast<std::uint32_t>(boost::multiprecision::integer_modulus(kn_, p));
      if (residue == 0) {
        baseDivisor_ = Whole(p);
        return false;
      }
      if (powerMod(residue, (p - 1) / 2, p) != 1) continue;
      base_.push_back({p, squareRootMod(residue, p), static_cast<std::uint8_t>(roundedLog(p))});
      if (base_.size() == size_.primes) break;
    }
  }
  const std::uint64_t largest = base_.back().p;
  largePrimeLimit_ = largest * 128;
  // |Q(x)| < M sqrt(kn / 2); what the sieve finds lacks the large prime and the unsieved small ones.
  const int valueBits = roundedLog(size_.halfWidth) + (static_cast<int>(msb(kn_)) + 1) / 2;
  threshold_ = static_cast<std::uint8_t>(valueBits - roundedLog(largePrimeLimit_) - 4);
  return true;
}

// a near sqrt(2 kn) / M, a product of primes of the base, one of them chosen to bring it closest.
bool Sieve::chooseA() {
  const Whole target = sqrt(Whole(2 * kn_)) / size_.halfWidth;
  const int targetBits = static_cast<int>(msb(target)) + 1;
  const int primeBits = std::min(11, roundedLog(base_[base_.size() * 3 / 4].p));
  const int count = std::max(2, (targetBits + primeBits - 1) / primeBits);
  const auto ideal = static_cast<std::uint32_t>(1) << std::min(31, targetBits / count);
  const auto first = static_cast<std::uint32_t>(
      std::find_if(base_.begin(), base_.end(), [](const BasePrime& prime) { return prime.p > firstSievedPrime; }) -
      base_.begin());
  const auto center = static_cast<std::uint32_t>(
      std::find_if(base_.begin(), base_.end(), [&](const BasePrime& prime) { return prime.p >= ideal; }) -
      base_.begin());
  const auto primes = static_cast<std::uint32_t>(base_.size());
  for (std::uint32_t spread = 20;; spread += 4) {
    const std::uint32_t low = std::max(first, std::min(center, primes - 1) - std::min(center, spread));
    const std::uint32_t high = std::min(primes, low + 2 * spread);
    for (int attempt = 0; attempt < 30; ++attempt) {
      // Should the choices of a run out, the budget ends the search.
      if (!budget_.spend(1)) return false;
      aFactors_.clear();
      Whole product = 1;
      while (aFactors_.size() + 1 < static_cast<std::size_t>(count)) {
        const std::uint32_t index = low + random_() % (high - low);
        if (std::find(aFactors_.begin(), aFactors_.end(), index) != aFactors_.end()) continue;
        aFactors_.push_back(index);
        product *= base_[index].p;
      }
      const Whole wanted = target / product;
      std::uint32_t best = 0;
      Whole bestDistance = -1;
      for (std::uint32_t index = first; index < base_.size(); ++index) {
        if (std::find(aFactors_.begin(), aFactors_.end(), index) != aFactors_.end()) continue;
        const Whole distance = abs(Whole(base_[index].p) - wanted);
        if (bestDistance < 0 || distance < bestDistance) {
          best = index;
          bestDistance = distance;
        }
      }
      aFactors_.push_back(best);
      product *= base_[best].p;
      const auto a = static_cast<std::uint64_t>(product);
      if (usedA_.insert(a).second) {
        a_ = a;
        return true;
      }
    }
  }
}

// b² = kn modulo a: b is the sum of ±B_j, B_j = 0 modulo every prime of a but q_j, and B_j² = kn
// modulo q_j. The 2^(s-1) choices of sign, in Gray code order, change one B_j each.
bool Sieve::startPolynomials() {
  if (!chooseA()) return false;
  dividesA_.assign(base_.size(), false);
  bParts_.clear();
  bSigns_.assign(aFactors_.size(), 1);
  b_ = 0;
  for (const std::uint32_t index : aFactors_) {
    dividesA_[index] = true;
    const std::uint32_t q = base_[index].p;
    const std::uint64_t rest = a_ / q;
    std::uint64_t gamma = std::uint64_t{base_[index].root} * inverseMod(rest, q) % q;
    if (gamma > q / 2) gamma = q - gamma;
    bParts_.push_back(rest * gamma);
    b_ += bParts_.back();
  }
  const auto halfWidth = static_cast<std::int64_t>(size_.halfWidth);
  roots1_.assign(base_.size(), 0);
  roots2_.assign(base_.size(), 0);
  rootSteps_.assign(aFactors_.size(), std::vector<std::uint32_t>(base_.size(), 0));
  for (std::uint32_t i = 1; i < base_.size(); ++i) {
    if (dividesA_[i]) continue;
    const std::uint32_t p = base_[i].p;
    const std::uint64_t aInverse = inverseMod(a_, p);
    const auto bModP = static_cast<std::uint64_t>(static_cast<Unsigned>(b_) % p);
    const std::uint64_t shift = static_cast<std::uint64_t>(halfWidth) % p;
    roots1_[i] = static_cast<std::uint32_t>((aInverse * ((base_[i].root + p - bModP) % p) + shift) % p);
    roots2_[i] = static_cast<std::uint32_t>((aInverse * ((2 * p - base_[i].root - bModP) % p) + shift) % p);
    for (std::size_t j = 0; j < bParts_.size(); ++j) {
      rootSteps_[j][i] = static_cast<std::uint32_t>(2 * (bParts_[j] % p) * aInverse % p);
    }
  }
  c_ = signedOf((Whole(wholeOf(static_cast<Unsigned>(b_))) * wholeOf(static_cast<Unsigned>(b_)) - kn_) / a_);
  return budget_.spend(base_.size() * (aFactors_.size() + 2) / 4);
}

// The polynomial after `index` in Gray code: B_v changes its sign, and the roots move by its step.
void Sieve::nextB(std::uint32_t index) {
  const auto v = static_cast<std::size_t>(std::countr_zero(index));
  bSigns_[v] = -bSigns_[v];
  const Signed change = 2 * static_cast<Signed>(bParts_[v]);
  // b goes up by 2 B_v, so the roots a^-1 (±t - b) go down by its step, and the other way round.
  const bool up = bSigns_[v] > 0;
  b_ += up ? change : -change;
  for (std::uint32_t i = 1; i < base_.size(); ++i) {
    if (dividesA_[i]) continue;
    const std::uint32_t p = base_[i].p;
    const std::uint32_t step = up ? p - rootSteps_[v][i] : rootSteps_[v][i];
    roots1_[i] = roots1_[i] + step >= p ? roots1_[i] + step - p : roots1_[i] + step;
    roots2_[i] = roots2_[i] + step >= p ? roots2_[i] + step - p : roots2_[i] + step;
  }
  const Whole b = b_ < 0 ? Whole(-wholeOf(static_cast<Unsigned>(-b_))) : wholeOf(static_cast<Unsigned>(b_));
  c_ = signedOf((b * b - kn_) / a_);
}

bool Sieve::sieveAndCollect() {
  const std::uint32_t width = 2 * size_.halfWidth;
  sieve_.assign(width, 0);
  for (std::uint32_t i = 1; i < base_.size(); ++i) {
    const BasePrime& prime = base_[i];
    if (prime.p < firstSievedPrime || dividesA_[i]) continue;
    for (std::uint32_t j = roots1_[i]; j < width; j += prime.p) sieve_[j] += prime.log;
    for (std::uint32_t j = roots2_[i]; j < width; j += prime.p) sieve_[j] += prime.log;
  }
  std::uint32_t candidates = 0;
  for (std::uint32_t j = 0; j < width; ++j) {
    if (sieve_[j] < threshold_) continue;
    ++candidates;
    collect(static_cast<std::int64_t>(j) - size_.halfWidth, j);
  }
  return budget_.spend(width / 256 + base_.size() / 4 + candidates * base_.size() / 64);
}

void Sieve::collect(std::int64_t x, std::uint32_t position) {
  const Signed value = (static_cast<Signed>(a_) * x + 2 * b_) * x + c_;
  if (value == 0) return;
  Relation relation;
  relation.negative = value < 0;
  Unsigned rest = relation.negative ? -static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
  for (; (rest & 1) == 0; rest >>= 1) relation.primes.push_back(0);
  for (std::uint32_t i = 1; i < base_.size(); ++i) {
    const std::uint32_t p = base_[i].p;
    if (!dividesA_[i]) {
      const std::uint32_t offset = position % p;
      if (offset != roots1_[i] && offset != roots2_[i]) continue;
    }
    for (; rest % p == 0; rest /= p) relation.primes.push_back(i);
  }
  if (rest >= largePrimeLimit_) return;
  relation.primes.insert(relation.primes.end(), aFactors_.begin(), aFactors_.end());
  relation.largePrime = static_cast<std::uint64_t>(rest);
  const Signed y = static_cast<Signed>(a_) * x + b_;
  relation.y = wholeOf(y < 0 ? -static_cast<Unsigned>(y) : static_cast<Unsigned>(y));
  const auto index = static_cast<std::uint32_t>(relations_.size());
  relations_.push_back(std::move(relation));
  if (rest == 1) {
    rows_.push_back({index});
    return;
  }
  const auto [partner, first] = partials_.try_emplace(static_cast<std::uint64_t>(rest), index);
  if (!first) rows_.push_back({partner->second, index});
}

// Gaussian elimination over GF(2) finds sets of rows whose primes all come an even number of times:
// then X² = Z² modulo n, and gcd(X - Z, n) is a divisor unless X = ±Z.
std::optional<Whole> Sieve::fromDependencies() const {
  const std::size_t columns = base_.size() + 1;
  const std::size_t words = (columns + 63) / 64;
  const std::size_t historyWords = (rows_.size() + 63) / 64;
  std::vector<std::vector<std::uint64_t>> matrix(rows_.size(), std::vector<std::uint64_t>(words));
  std::vector<std::vector<std::uint64_t>> history(rows_.size(), std::vector<std::uint64_t>(historyWords));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    history[r][r / 64] |= std::uint64_t{1} << (r % 64);
    for (const std::uint32_t index : rows_[r]) {
      const Relation& relation = relations_[index];
      if (relation.negative) matrix[r][0] ^= 1;
      for (const std::uint32_t prime : relation.primes)
        matrix[r][(prime + 1) / 64] ^= std::uint64_t{1} << ((prime + 1) % 64);
    }
  }
  std::size_t rank = 0;
  for (std::size_t column = 0; column < columns && rank < rows_.size(); ++column) {
    const std::uint64_t bit = std::uint64_t{1} << (column % 64);
    std::size_t pivot = rank;
    while (pivot < rows_.size() && (matrix[pivot][column / 64] & bit) == 0) ++pivot;
    if (pivot == rows_.size()) continue;
    std::swap(matrix[pivot], matrix[rank]);
    std::swap(history[pivot], history[rank]);
    for (std::size_t r = rank + 1; r < rows_.size(); ++r) {
      if ((matrix[r][column / 64] & bit) == 0) continue;
      for (std::size_t w = 0; w < words; ++w) matrix[r][w] ^= matrix[rank][w];
      for (std::size_t w = 0; w < historyWords; ++w) history[r][w] ^= history[rank][w];
    }
    ++rank;
  }
  for (std::size_t dependency = rank; dependency < rows_.size(); ++dependency) {
    Whole x = 1;
    Whole z = 1;
    std::vector<std::uint32_t> exponents(base_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      if ((history[dependency][r / 64] >> (r % 64) & 1) == 0) continue;
      for (const std::uint32_t index : rows_[r]) {
        x = x * relations_[index].y % n_;
        for (const std::uint32_t prime : relations_[index].primes) ++exponents[prime];
      }
      // The two relations of a row share their large prime: its square is in X².
      if (rows_[r].size() == 2) z = z * relations_[rows_[r].front()].largePrime % n_;
    }
    for (std::size_t i = 0; i < base_.size(); ++i) {
      if (exponents[i] > 0) z = z * Whole(powm(Whole(base_[i].p), Whole(exponents[i] / 2), n_)) % n_;
    }
    const Whole divisor = gcd(Whole(x + n_ - z), n_);
    if (divisor > 1 && divisor < n_) return divisor;
  }
  return std::nullopt;
}

std::optional<Whole> Sieve::divisor() {
  if (!makeBase()) return baseDivisor_;
  std::size_t wanted = base_.size() + 1 + extraRelations;
  for (;;) {
    if (!startPolynomials()) return std::nullopt;
    const std::uint32_t polynomials = std::uint32_t{1} << (aFactors_.size() - 1);
    for (std::uint32_t index = 1;; ++index) {
      if (!sieveAndCollect()) return std::nullopt;
      if (rows_.size() >= wanted) {
        if (!budget_.spend(rows_.size() * rows_.size() / 256)) return std::nullopt;
        if (auto found = fromDependencies()) return found;
        // Every dependency was trivial: gather more and try again.
        wanted += extraRelations;
      }
      if (index == polynomials) break;
      nextB(index);
    }
  }
}

}  // namespace

std::optional<Whole> quadraticSieveDivisor(const Whole& n, WorkBudget& budget) { return Sieve(n, budget).divisor(); }
