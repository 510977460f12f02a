// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include <boost/multiprecision/cpp_int.hpp>

// The numbers modulo an odd n, as Pollard-Brent and Miller-Rabin use them: from() brings a number in,
// mul() and add() stay inside, and gcdWith() of a value, or of the distance of two, is a divisor of n.

// GCC and Clang have it on every target, the page's included; ISO C++ has no 128-bit integer.
__extension__ typedef unsigned __int128 DoubleWord;

// Below 2^64 in Montgomery form: each product takes two 128-bit multiplications and no division.
class Montgomery64 {
 public:
  using Value = std::uint64_t;

  explicit Montgomery64(std::uint64_t n) : n_(n), inverse_(inverseOf(n)), rSquared_(rSquaredOf(n)) {}

  std::uint64_t modulus() const { return n_; }
  std::uint64_t from(std::uint64_t x) const { return mul(x % n_, rSquared_); }
  std::uint64_t mul(std::uint64_t x, std::uint64_t y) const { return reduce(static_cast<DoubleWord>(x) * y); }
  std::uint64_t add(std::uint64_t x, std::uint64_t y) const {
    const std::uint64_t sum = x + y;
    return sum < x || sum >= n_ ? sum - n_ : sum;
  }
  std::uint64_t distance(std::uint64_t x, std::uint64_t y) const { return x < y ? y - x : x - y; }
  std::uint64_t gcdWith(std::uint64_t x) const {
    std::uint64_t a = n_;
    while (x != 0) {
      a %= x;
      std::swap(a, x);
    }
    return a;
  }
  std::uint64_t power(std::uint64_t base, std::uint64_t exponent) const {
    std::uint64_t result = from(1);
    for (; exponent != 0; exponent >>= 1) {
      if (exponent & 1) result = mul(result, base);
      base = mul(base, base);
    }
    return result;
  }

 private:
  // n * inverse = 1 modulo 2^64, by Newton's iteration: each step doubles the bits that are right.
  static std::uint64_t inverseOf(std::uint64_t n) {
    std::uint64_t inverse = n;
    for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
    return inverse;
  }
  static std::uint64_t rSquaredOf(std::uint64_t n) {
    const auto r = static_cast<std::uint64_t>((static_cast<DoubleWord>(1) << 64) % n);
    return static_cast<std::uint64_t>(static_cast<DoubleWord>(r) * r % n);
  }
  // t / 2^64 modulo n: t - m n has 64 low zero bits for m = t * inverse, so only the high halves differ.
  std::uint64_t reduce(DoubleWord t) const {
    const std::uint64_t m = static_cast<std::uint64_t>(t) * inverse_;
    const auto high = static_cast<std::uint64_t>(t >> 64);
    const auto mnHigh = static_cast<std::uint64_t>((static_cast<DoubleWord>(m) * n_) >> 64);
    return high >= mnHigh ? high - mnHigh : high - mnHigh + n_;
  }

  std::uint64_t n_;
  std::uint64_t inverse_;
  std::uint64_t rSquared_;
};

// Above 2^64, up to 40 digits, whose products need 266 bits: Boost's fixed-size integers, on the stack.
using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    320, 320, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

class WideRing {
 public:
  using Value = Wide;

  explicit WideRing(const Wide& n) : n_(n) {}

  const Wide& modulus() const { return n_; }
  Wide from(std::uint64_t x) const { return Wide(x) % n_; }
  Wide mul(const Wide& x, const Wide& y) const { return x * y % n_; }
  Wide add(const Wide& x, const Wide& y) const {
    Wide sum = x + y;
    if (sum >= n_) sum -= n_;
    return sum;
  }
  Wide distance(const Wide& x, const Wide& y) const { return x < y ? Wide(y - x) : Wide(x - y); }
  Wide gcdWith(const Wide& x) const { return gcd(x, n_); }

 private:
  Wide n_;
};
