// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/triple.h"
#include "triples/work_budget.h"

// A divisor of n above 1 and below n, by the self-initialising quadratic sieve; nothing once the budget
// says stop. n is composite and no perfect power, has no prime below 1024, and has at most 40 digits.
// Its work depends on n alone, with no clock and no floating point, so every host spends the same.
std::optional<Whole> quadraticSieveDivisor(const Whole& n, WorkBudget& budget);
