// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/whole_number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr double log10Of2 = 0.301029995663981195;

void put(NumberText& text, std::string_view part) {
  for (const char character : part) text.characters[text.length++] = character;
}

// The digits of n, at least `width` of them with leading zeros.
void putDigits(NumberText& text, std::uint64_t n, int width = 1) {
  char reversed[20];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0 || length < width);
  while (length > 0) text.characters[text.length++] = reversed[--length];
}

std::uint64_t tenToThe(int exponent) {
  std::uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// A value of b bits has floor((b - 1) log10 2) + 1 digits or one more. Every number compared stays
// below the value, so a value of up to 128 bits takes no heap memory here.
int digitCount(const Whole& value) {
  const auto bits = static_cast<double>(msb(value)) + 1;
  int digits = static_cast<int>(std::floor((bits - 1) * log10Of2)) + 1;
  const Whole power = pow(Whole(10), static_cast<unsigned>(digits - 1));
  if (power > value) return digits - 1;
  return value / 10 >= power ? digits + 1 : digits;
}

// 10^0 to 10^24, the most digits a number is written with whole.
const Whole& powerOfTen(int exponent) {
  static const std::array<Whole, 25> powers = [] {
    std::array<Whole, 25> made;
    made[0] = 1;
    for (std::size_t i = 1; i < made.size(); ++i) made[i] = made[i - 1] * 10;
    return made;
  }();
  return powers.at(static_cast<std::size_t>(exponent));
}

// Fewer than 10^24, so the digits come in at most two parts that each fit 64 bits.
void putWhole(NumberText& text, const Whole& value) {
  if (value <= std::numeric_limits<std::uint64_t>::max()) return putDigits(text, static_cast<std::uint64_t>(value));
  constexpr std::uint64_t split = 1'000'000'000'000'000'000;
  const auto high = static_cast<std::uint64_t>(value / split);
  const auto low = static_cast<std::uint64_t>(value % split);
  putDigits(text, high);
  putDigits(text, low, 18);
}

void putExponentForm(NumberText& text, const Whole& value, int significantDigits) {
  const int digits = digitCount(value);
  const Whole unit = pow(Whole(10), static_cast<unsigned>(digits - significantDigits));
  Whole quotient;
  Whole remainder;
  divide_qr(value, unit, quotient, remainder);
  auto kept = static_cast<std::uint64_t>(quotient);
  remainder *= 2;
  if (remainder > unit || (remainder == unit && kept % 2 == 1)) ++kept;
  int exponent = digits - 1;
  if (kept == tenToThe(significantDigits)) {
    kept /= 10;
    ++exponent;
  }
  while (kept % 10 == 0) kept /= 10;
  NumberText mantissa;
  putDigits(mantissa, kept);
  const std::string_view all = mantissa.view();
  put(text, all.substr(0, 1));
  if (all.size() > 1) {
    put(text, ".");
    put(text, all.substr(1));
  }
  put(text, "E+");
  putDigits(text, static_cast<std::uint64_t>(exponent), 2);
}

}  // namespace

NumberText wholeNumberText(const Whole& value, int wholeDigits, int significantDigits) {
  NumberText text;
  put(text, " ");
  if (value < powerOfTen(wholeDigits)) {
    putWhole(text, value);
  } else {
    putExponentForm(text, value, significantDigits);
  }
  return text;
}
