// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/price_path.h"

#include <algorithm>

// Back: an odd m comes from child 1; an even one from child 2 when n < m / 2, else from child 3.
std::string pricePath(const EuclidPair& pair) {
  std::string newestFirst;
  EuclidPair at = pair;
  while (!(at == basePair())) {
    if (bit_test(at.m, 0)) {
      at.n >>= 1;
      at.m -= at.n;
      newestFirst += '1';
      continue;
    }
    at.m >>= 1;
    const bool second = at.n < at.m;
    at.n = second ? Whole(at.m - at.n) : Whole(at.n - at.m);
    newestFirst += second ? '2' : '3';
  }
  std::reverse(newestFirst.begin(), newestFirst.end());
  return newestFirst;
}
