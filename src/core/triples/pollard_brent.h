// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

// A divisor of the composite modulus of `ring` other than 1 and itself, by Brent's cycle search on
// x -> x² + k, with k = 1, 2, 3, ... in turn; nothing once `spend(units)` says stop. The products of
// the distances are taken in batches, one gcd each.
template <class Ring, class Spend>
std::optional<typename Ring::Value> pollardBrent(const Ring& ring, Spend spend) {
  using Value = typename Ring::Value;
  constexpr std::uint64_t batch = 128;
  const Value& n = ring.modulus();
  for (std::uint64_t k = 1;; ++k) {
    const Value constant = ring.from(k);
    const auto next = [&](const Value& x) { return ring.add(ring.mul(x, x), constant); };
    Value y = ring.from(2);
    Value x = y;
    Value saved = y;
    Value product = ring.from(1);
    Value divisor = 1;
    for (std::uint64_t length = 1; divisor == 1; length *= 2) {
      x = y;
      for (std::uint64_t done = 0; done < length; done += batch) {
        const std::uint64_t steps = std::min(batch, length - done);
        if (!spend(steps)) return std::nullopt;
        for (std::uint64_t i = 0; i < steps; ++i) y = next(y);
      }
      for (std::uint64_t done = 0; done < length && divisor == 1; done += batch) {
        const std::uint64_t steps = std::min(batch, length - done);
        if (!spend(2 * steps + 1)) return std::nullopt;
        saved = y;
        for (std::uint64_t i = 0; i < steps; ++i) {
          y = next(y);
          product = ring.mul(product, ring.distance(x, y));
        }
        divisor = ring.gcdWith(product);
      }
    }
    // The batch overshot to a product of 0: step again one at a time from its start.
    if (divisor == n) {
      do {
        if (!spend(2)) return std::nullopt;
        saved = next(saved);
        divisor = ring.gcdWith(ring.distance(x, saved));
      } while (divisor == 1);
    }
    if (divisor != n) return divisor;
  }
}
