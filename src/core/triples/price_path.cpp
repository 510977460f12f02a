// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/price_path.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

__extension__ typedef __int128 Wide;

// Back: an odd m comes from child 1; an even one from child 2 when n < m / 2, else from child 3.
char stepBack(EuclidPair& at) {
  if (bit_test(at.m, 0)) {
    at.n >>= 1;
    at.m -= at.n;
    return '1';
  }
  at.m >>= 1;
  const bool second = at.n < at.m;
  at.n = second ? Whole(at.m - at.n) : Whole(at.n - at.m);
  return second ? '2' : '3';
}

// (x m + y n) / 2^steps, which the batch made exact.
Whole combined(std::int64_t x, const Whole& m, std::int64_t y, const Whole& n, int steps) {
  Whole sum(x);
  sum *= m;
  Whole other(y);
  other *= n;
  sum += other;
  sum >>= steps;
  return sum;
}

std::uint64_t lowWord(const Whole& value) {
  const Whole low = value & UINT64_MAX;
  return low.convert_to<std::uint64_t>();
}

std::int64_t wordAt(const Whole& value, unsigned shift) {
  const Whole word = value >> shift;
  return word.convert_to<std::int64_t>();
}

// Each step back costs the length of m and n, and a way has about as many steps as m has bits. So the
// steps are found in batches on words, as Lehmer's gcd does: the low words of m and n tell their
// parity, the leading words with a bound on the error which of n and m / 2 is the larger, and the
// batch's matrix is applied once: m, n = (a M + b N, c M + d N) / 2^s.
// Gives no step where the leading words cannot tell.
int batchBack(EuclidPair& at, std::string& newestFirst) {
  const auto shift = static_cast<unsigned>(msb(at.m)) - 62;
  const std::int64_t highM = wordAt(at.m, shift);
  const std::int64_t highN = wordAt(at.n, shift);
  std::uint64_t lowM = lowWord(at.m);
  std::uint64_t lowN = lowWord(at.n);
  std::int64_t a = 1, b = 0, c = 0, d = 1;
  constexpr std::int64_t largest = std::int64_t{1} << 58;
  // The low words lose a bit a step; the matrix grows at most threefold a step.
  int steps = 0;
  for (; steps < 60 && std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)}) < largest; ++steps) {
    if (lowM & 1) {
      lowN >>= 1;
      lowM -= lowN;
      a = 2 * a - c;
      b = 2 * b - d;
      newestFirst += '1';
      continue;
    }
    // The sign of n - m / 2, which is (x M + y N) / 2^(s + 1), from the leading words: the parts they
    // leave out add less than |x| + |y| to x highM + y highN.
    const std::int64_t x = 2 * c - a;
    const std::int64_t y = 2 * d - b;
    const Wide estimate = Wide{x} * highM + Wide{y} * highN;
    const Wide error = Wide{std::abs(x)} + std::abs(y);
    if (estimate < error && estimate > -error) break;
    lowM >>= 1;
    const bool second = estimate < 0;
    lowN = second ? lowM - lowN : lowN - lowM;
    c = second ? -x : x;
    d = second ? -y : y;
    newestFirst += second ? '2' : '3';
  }
  if (steps > 0) {
    Whole m = combined(a, at.m, b, at.n, steps);
    at.n = combined(c, at.m, d, at.n, steps);
    at.m = std::move(m);
  }
  return steps;
}

}  // namespace

std::string pricePath(const EuclidPair& pair) {
  std::string newestFirst;
  EuclidPair at = pair;
  // Past 256 bits a batch never comes near 2, 1: each step at most halves m.
  while (msb(at.m) >= 256) {
    if (batchBack(at, newestFirst) == 0) newestFirst += stepBack(at);
  }
  while (!(at == basePair())) newestFirst += stepBack(at);
  std::reverse(newestFirst.begin(), newestFirst.end());
  return newestFirst;
}
