// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <utility>

#include "triples/triple.h"

// The child in sequence A, S or D by the matrices of the tree, legs in order: an arithmetic of its own
// next to the program's steps, for the tests to check them against.
inline Triple childByMatrix(char sequence, const Triple& t) {
  const Whole sign = sequence == 'D' ? -1 : 1;
  const Whole leg = sequence == 'A' ? -1 : 1;
  Triple result{sign * t.a + 2 * leg * t.b + 2 * t.c, 2 * sign * t.a + leg * t.b + 2 * t.c,
                2 * sign * t.a + 2 * leg * t.b + 3 * t.c};
  if (result.b < result.a) std::swap(result.a, result.b);
  return result;
}

// The triple at the end of the way `letters` out from 3, 4, 5, by the matrices.
inline Triple byMatrices(std::string_view letters) {
  Triple triple = baseTriple;
  for (const char letter : letters) triple = childByMatrix(letter, triple);
  return triple;
}
