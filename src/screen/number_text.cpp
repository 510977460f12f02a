#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

constexpr int mostDigits = 18;

// Fills a NumberText from the front; the buffer holds the longest form of up to 18 digits.
struct NumberWriter {
  NumberText text;
  void put(char character) { text.characters[text.length++] = character; }
  void put(std::string_view part) {
    for (const char character : part) put(character);
  }
  void putZeros(int count) {
    for (int i = 0; i < count; ++i) put('0');
  }
};

// The value rounded to `digits` significant digits: the digits without trailing zeros and the
// decimal exponent of the first one.
struct RoundedDigits {
  char digits[mostDigits]{};
  int count = 0;
  int exponent = 0;
};

// printf's conversions, which floating-point to_chars is defined by: the browser build's standard
// library has no floating-point to_chars.
RoundedDigits roundToDigits(double magnitude, int digits) {
  char scientific[32];
  const char* const written = scientific + std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, magnitude);
  RoundedDigits rounded;
  const char* at = scientific;
  for (; at != written && *at != 'e'; ++at) {
    if (*at != '.') rounded.digits[rounded.count++] = *at;
  }
  std::from_chars(at + 1 + (at[1] == '+'), written, rounded.exponent);
  while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0') --rounded.count;
  return rounded;
}

// 0.0001 <= v < 10^digits as digits with a point where needed and no leading zero before it.
void putFixed(NumberWriter& out, const RoundedDigits& rounded) {
  const std::string_view digits(rounded.digits, static_cast<std::size_t>(rounded.count));
  if (rounded.exponent < 0) {
    out.put('.');
    out.putZeros(-rounded.exponent - 1);
    out.put(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(rounded.exponent + 1);
  out.put(digits.substr(0, whole));
  out.putZeros(static_cast<int>(whole) - rounded.count);
  if (whole < digits.size()) {
    out.put('.');
    out.put(digits.substr(whole));
  }
}

void putExponentForm(NumberWriter& out, const RoundedDigits& rounded) {
  out.put(rounded.digits[0]);
  if (rounded.count > 1) {
    out.put('.');
    out.put(std::string_view(rounded.digits + 1, static_cast<std::size_t>(rounded.count - 1)));
  }
  out.put(rounded.exponent < 0 ? "E-" : "E+");
  const int exponent = std::abs(rounded.exponent);
  if (exponent < 10) out.put('0');
  char exponentDigits[4];
  const char* const end = std::to_chars(exponentDigits, exponentDigits + 4, exponent).ptr;
  out.put(std::string_view(exponentDigits, static_cast<std::size_t>(end - exponentDigits)));
}

// 10^0 to 10^18, all exact in doubles.
constexpr auto powersOfTen = [] {
  std::array<double, mostDigits + 1> powers{};
  double power = 1;
  for (double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

void putMagnitude(NumberWriter& out, double magnitude, int digits) {
  // Whole numbers below 10^18 fit an unsigned 64-bit integer exactly, whose digits are quick to write.
  if (magnitude == std::floor(magnitude) && magnitude < powersOfTen[static_cast<std::size_t>(digits)]) {
    char whole[mostDigits + 1];
    const char* const end = std::to_chars(whole, whole + sizeof whole, static_cast<unsigned long long>(magnitude)).ptr;
    out.put(std::string_view(whole, static_cast<std::size_t>(end - whole)));
    return;
  }
  const RoundedDigits rounded = roundToDigits(magnitude, digits);
  if (rounded.exponent >= -4 && rounded.exponent < digits) {
    putFixed(out, rounded);
  } else {
    putExponentForm(out, rounded);
  }
}

}  // namespace

NumberText formatNumber(double value, int significantDigits) {
  NumberWriter out;
  if (std::isnan(value)) {
    out.put(" NaN");
    return out.text;
  }
  out.put(value < 0 ? '-' : ' ');
  if (std::isinf(value)) {
    out.put("∞"_cp437);
  } else {
    putMagnitude(out, std::fabs(value), std::clamp(significantDigits, 1, mostDigits));
  }
  return out.text;
}

void printNumber(double value) {
  printText(formatNumber(value, 15).view());
  printText(" ");
}
