// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/euclid_pair.h"
#include "triples/work_budget.h"

// The one way to write a prime p = 1 mod 4 as m² + n² with m > n > 0: the Euclid pair of the one
// primitive triple with hypotenuse p. Nothing once the budget says stop; below 2^64 only its hook can.
std::optional<EuclidPair> twoSquares(const Whole& prime, WorkBudget& budget);
