// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/entry_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char character) { return character >= '0' && character <= '9'; }

// Digits with at most one point after an optional sign; no exponent, no inf or nan.
bool isDecimal(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const auto digits = std::count_if(text.begin(), text.end(), isDigit);
  const auto points = std::count(text.begin(), text.end(), '.');
  return digits > 0 && points <= 1 && digits + points == static_cast<std::ptrdiff_t>(text.size());
}

std::optional<double> decimalNumber(std::string_view text) {
  text = trimmed(text);
  if (!isDecimal(text)) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  // strtod, as the browser build's standard library has no floating-point from_chars. The form is
  // checked above, and no locale is ever set, so the point is '.'.
  return std::strtod(std::string(text).c_str(), nullptr);
}

// Digit by digit, so that leading zeros stay zeros and do not make an octal number.
std::optional<Whole> wholeNumber(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  Whole value = 0;
  for (const char digit : text) value = value * 10 + (digit - '0');
  return value;
}

// m held within 2 to 100, an n above m brought down to m - 1, and n given the other parity than m.
MN clampedWithParity(MN entry) {
  const double m = std::max(std::min(entry.m, 100.0), 2.0);
  const double n = m < entry.n ? m - 1 : entry.n;
  const double half = std::trunc(std::round(n) / 2);
  return {m, std::fmod(m, 2) == 0 ? 2 * half + 1 : 2 * half};
}

// Anything else gives negative, zero or non-primitive legs, or fractions.
bool makesPrimitiveTriple(MN entry) {
  return entry.m == std::trunc(entry.m) && entry.n == std::trunc(entry.n) && entry.n >= 1 && entry.n < entry.m &&
         std::gcd(static_cast<long long>(entry.m), static_cast<long long>(entry.n)) == 1;
}

}  // namespace

std::optional<MN> mnOfLine(std::string_view line) {
  const auto comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto m = decimalNumber(line.substr(0, comma));
  const auto n = decimalNumber(line.substr(comma + 1));
  if (!m || !n) return std::nullopt;
  const MN entry = clampedWithParity({*m, *n});
  if (!makesPrimitiveTriple(entry)) return std::nullopt;
  return entry;
}

Triple tripleOfMN(MN entry) {
  const Whole m = static_cast<long long>(entry.m);
  const Whole n = static_cast<long long>(entry.n);
  Triple triple{m * m - n * n, 2 * m * n, m * m + n * n};
  if (triple.a > triple.b) std::swap(triple.a, triple.b);
  return triple;
}

// With a² + b² = c², a number dividing both legs divides c as well.
std::optional<Triple> tripleOfABC(std::string_view line) {
  if (std::count(line.begin(), line.end(), ',') != 2) return std::nullopt;
  const auto first = line.find(',');
  const auto second = line.find(',', first + 1);
  auto a = wholeNumber(line.substr(0, first));
  auto b = wholeNumber(line.substr(first + 1, second - first - 1));
  auto c = wholeNumber(line.substr(second + 1));
  if (!a || !b || !c) return std::nullopt;
  Triple triple{std::move(*a), std::move(*b), std::move(*c)};
  if (triple.a > triple.b) std::swap(triple.a, triple.b);
  if (triple.a == 0 || triple.a * triple.a + triple.b * triple.b != triple.c * triple.c ||
      gcd(triple.a, triple.b) != 1) {
    return std::nullopt;
  }
  return triple;
}
