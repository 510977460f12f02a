// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/steps.h"

#include <utility>

namespace {

// With x = c ± a and y = c ± b, 2xy = (x + y - c)² because a² + b² = c², so the root of every step
// is exact and needs no square root.
Whole rootOfTwiceProduct(const Whole& x, const Whole& y, const Whole& c) { return abs(x + y - c); }

void orderLegs(Whole& a, Whole& b) {
  if (b < a) std::swap(a, b);
}

}  // namespace

void stepA(Whole& a, Whole& b, Whole& c) {
  const Whole x = a + c;
  const Whole y = c - b;
  c = y + x + rootOfTwiceProduct(x, y, c);
  a = c - x;
  b = c - y;
  orderLegs(a, b);
}

void stepS(Whole& a, Whole& b, Whole& c) {
  const Whole x = a + c;
  const Whole y = b + c;
  c = y + x + rootOfTwiceProduct(x, y, c);
  a = c - x;
  b = c - y;
  orderLegs(a, b);
}

void stepD(Whole& a, Whole& b, Whole& c) {
  const Whole x = c - a;
  const Whole y = b + c;
  c = y + x + rootOfTwiceProduct(x, y, c);
  a = c - y;
  b = c - x;
  orderLegs(a, b);
}

void stepBack(Whole& a, Whole& b, Whole& c) {
  const Whole x = c - a;
  const Whole y = c - b;
  c = y + x - rootOfTwiceProduct(x, y, c);
  a = abs(c - x);
  b = abs(c - y);
  orderLegs(a, b);
}
