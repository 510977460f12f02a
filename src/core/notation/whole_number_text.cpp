// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notation/whole_number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

constexpr std::uint64_t tenTo19 = 10'000'000'000'000'000'000u;
constexpr double log10Of2 = 0.301029995663981195;

// The digits of a value of up to 128 bits, with no heap memory: 19 at a time from the low end, the rest
// by to_chars.
std::string_view digitsOf(const Whole& value, char (&out)[40]) {
  char* begin = std::end(out);
  Whole rest = value;
  for (; rest > std::numeric_limits<std::uint64_t>::max(); rest /= tenTo19) {
    auto low = static_cast<std::uint64_t>(rest % tenTo19);
    for (int i = 0; i < 19; ++i, low /= 10) *--begin = static_cast<char>('0' + low % 10);
  }
  char head[20];
  char* end = std::to_chars(head, head + 20, static_cast<std::uint64_t>(rest)).ptr;
  begin = std::copy_backward(head, end, begin);
  return {begin, static_cast<std::size_t>(std::end(out) - begin)};
}

// The leading digits of `value` and how many follow them. A value past 128 bits is cut by one division
// to the first `mostSignificant` + 2 digits or a few more, and a remainder that is not zero leaves a
// last digit 1, so that rounding to any number of digits still tells a tie from more than half. The
// division by 10^k is a shift by k and a division by 5^k, whose power takes a third less time.
std::string_view leadingDigits(const Whole& value, char (&out)[40], int& dropped) {
  constexpr int mostSignificant = 18;
  dropped = 0;
  if (value == 0 || msb(value) < 128) return digitsOf(value, out);
  dropped = static_cast<int>(std::floor(static_cast<double>(msb(value)) * log10Of2)) - mostSignificant - 1;
  const auto shift = static_cast<unsigned>(dropped);
  Whole kept;
  Whole rest;
  divide_qr(Whole(value >> shift), pow(Whole(5), shift), kept, rest);
  --dropped;
  return digitsOf(kept * 10 + (rest != 0 || lsb(value) < shift ? 1 : 0), out);
}

// printf's %G: the digits rounded to `significant`, halves to even, then trailing zeros dropped.
void putExponentForm(NumberText& text, std::string_view digits, int significant, int exponent) {
  char kept[24];
  digits.copy(kept, static_cast<std::size_t>(significant));
  const std::string_view rest = digits.substr(static_cast<std::size_t>(significant));
  const bool pastHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
  const bool tieToOdd = rest[0] == '5' && !pastHalf && (kept[significant - 1] - '0') % 2 == 1;
  if (pastHalf || tieToOdd) {
    int i = significant;
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept[0] = '1';
      ++exponent;
    } else {
      ++kept[i - 1];
    }
  }
  int length = significant;
  while (length > 1 && kept[length - 1] == '0') --length;
  text.append({kept, 1});
  if (length > 1) {
    text.append(".");
    text.append({kept + 1, static_cast<std::size_t>(length - 1)});
  }
  text.append(exponent < 10 ? "E+0" : "E+");
  char exponentDigits[12];
  const char* end = std::to_chars(exponentDigits, exponentDigits + 12, exponent).ptr;
  text.append({exponentDigits, static_cast<std::size_t>(end - exponentDigits)});
}

}  // namespace

LeadingDigits::LeadingDigits(const Whole& value) {
  const std::string_view digits = leadingDigits(value, buffer_, dropped_);
  first_ = static_cast<int>(digits.data() - buffer_);
}

NumberText LeadingDigits::text(int wholeDigits, int significantDigits) const {
  const std::string_view digits(buffer_ + first_, sizeof buffer_ - static_cast<std::size_t>(first_));
  NumberText text;
  text.append(" ");
  if (dropped_ == 0 && digits.size() <= static_cast<std::size_t>(wholeDigits)) {
    text.append(digits);
  } else {
    putExponentForm(text, digits, significantDigits, static_cast<int>(digits.size()) - 1 + dropped_);
  }
  return text;
}

NumberText wholeNumberText(const Whole& value, int wholeDigits, int significantDigits) {
  return LeadingDigits(value).text(wholeDigits, significantDigits);
}
