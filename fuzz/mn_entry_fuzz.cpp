// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guards of the N key's entry on any typed line: what they let through makes a primitive triple.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "program/entry_rules.h"

namespace {

void checkMN(std::string_view line) {
  const auto entry = mnOfLine(line);
  if (!entry) return;
  const double m = entry->m;
  const double n = entry->n;
  if (m != std::trunc(m) || n != std::trunc(n) || n < 1 || n >= m || m > 100) std::abort();
  const auto whole = [](double value) { return static_cast<long long>(value); };
  if (std::gcd(whole(m), whole(n)) != 1 || (whole(m) + whole(n)) % 2 == 0) std::abort();
}

void checkABC(std::string_view line) {
  const auto triple = tripleOfABC(line);
  if (!triple) return;
  const Triple& t = *triple;
  if (t.a <= 0 || t.b < t.a || t.a * t.a + t.b * t.b != t.c * t.c) std::abort();
  if (boost::multiprecision::gcd(t.a, t.b) != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  checkMN(line);
  checkABC(line);
  return 0;
}
