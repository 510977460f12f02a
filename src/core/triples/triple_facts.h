// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "triples/euclid_pair.h"
#include "triples/factor.h"
#include "triples/run_path.h"
#include "triples/tree_place.h"
#include "triples/work_budget.h"

// A triple next to another in the tree: its parent, or one of its children.
struct Neighbour {
  Triple triple;  // odd leg first
  EuclidPair pair;
  // The step and the rule from the parent's m and n to the child's: from the neighbour to the triple
  // when the neighbour is the parent, else from the triple to the neighbour.
  char letter = 0;
  MnRule rule = MnRule::twoMPlusN;
};

// The tree's matrices on the column (a, b, c), a the odd leg, by their names in Berggren's naming.
// Barning's and Hall's U, A and D are Berggren's A, B and C.
enum class BerggrenMatrix { a, b, c };
using Matrix = std::array<std::array<int, 3>, 3>;
inline constexpr std::array<Matrix, 3> berggrenMatrices{{
    {{{1, -2, 2}, {2, -1, 2}, {2, -2, 3}}},
    {{{1, 2, 2}, {2, 1, 2}, {2, 2, 3}}},
    {{{-1, 2, 2}, {-2, 1, 2}, {-2, 2, 3}}},
}};

// A fraction to four decimals, rounded half up, and whether that is its exact value.
struct FourDecimals {
  Whole tenThousandths;
  bool exact = true;
};

struct TripleFacts {
  Triple triple;  // odd leg first, as the screen writes it: a odd, b even
  EuclidPair pair;
  RunPath path;
  Whole depth;
  std::string pricePath;
  std::optional<Neighbour> parent;    // nothing at 3, 4, 5
  std::array<Neighbour, 3> children;  // A, S, D
  Side byThree = Side::oddLeg;        // the leg 3 divides
  Side byFour = Side::evenLeg;        // the leg 4 divides
  Side byFive = Side::oddLeg;         // the side 5 divides
  Whole area;                         // ab / 2, divisible by 6
  Whole perimeter;
  Whole inradius;     // n(m - n)
  Whole overOddLeg;   // c - a = 2n²
  Whole overEvenLeg;  // c - b = (m - n)²
  // The angle opposite the odd leg, in hundredths of a degree; the one opposite the even leg is the rest
  // of 90°, and the angle at the origin of the point (a/c, b/c) on the unit circle.
  int oddAngleHundredths = 0;
  FourDecimals pointX;            // a/c
  FourDecimals pointY;            // b/c
  FourDecimals halfAngleTangent;  // n/m = tan(θ/2), θ the angle at the origin
  // The matrix each of the steps A, S and D applies: S always B; A keeps c - b and D makes c - a the
  // child's c - b for the shorter leg, so A is A where the odd leg is the shorter, and C otherwise.
  std::array<BerggrenMatrix, 3> stepMatrices{};
};

// Nothing unless `triple`, its legs in either order, is primitive and Pythagorean.
std::optional<TripleFacts> tripleFacts(const Triple& triple);
// The same without the walk back, from where the triple lies.
TripleFacts tripleFacts(const TreePlace& place);

struct SideFactors {
  Factorization hypotenuse;
  Factorization oddLeg;
  Factorization evenLeg;
};

// The work each side of the facts may take: a small share of what a number's own search may.
inline constexpr std::uint64_t sideFactorWork = oneSecondOfWork / 40;

// The primes of c, of the odd leg (m - n)(m + n) and of the even leg 2mn, each side within
// `workEach`; the legs from their factors, which halves the digits. A stop by the hook stops the rest.
SideFactors factorSides(const EuclidPair& pair, std::uint64_t workEach, const WorkHook& hook);
