// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/steps.h"

#include <utility>

namespace {

// With x = c ± a and y = c ± b, 2xy = (x + y - c)² because a² + b² = c², so the root of every step
// is exact and needs no square root.
Whole rootOfTwiceProduct(const Whole& x, const Whole& y, const Whole& c) { return abs(x + y - c); }

void orderLegs(Triple& t) {
  if (t.b < t.a) std::swap(t.a, t.b);
}

}  // namespace

void stepA(Triple& t) {
  const Whole x = t.a + t.c;
  const Whole y = t.c - t.b;
  t.c = y + x + rootOfTwiceProduct(x, y, t.c);
  t.a = t.c - x;
  t.b = t.c - y;
  orderLegs(t);
}

void stepS(Triple& t) {
  const Whole x = t.a + t.c;
  const Whole y = t.b + t.c;
  t.c = y + x + rootOfTwiceProduct(x, y, t.c);
  t.a = t.c - x;
  t.b = t.c - y;
  orderLegs(t);
}

void stepD(Triple& t) {
  const Whole x = t.c - t.a;
  const Whole y = t.b + t.c;
  t.c = y + x + rootOfTwiceProduct(x, y, t.c);
  t.a = t.c - y;
  t.b = t.c - x;
  orderLegs(t);
}

void stepBack(Triple& t) {
  const Whole x = t.c - t.a;
  const Whole y = t.c - t.b;
  t.c = y + x - rootOfTwiceProduct(x, y, t.c);
  t.a = abs(t.c - x);
  t.b = abs(t.c - y);
  orderLegs(t);
}

Step stepOf(char letter) { return letter == 'A' ? stepA : letter == 'S' ? stepS : stepD; }
