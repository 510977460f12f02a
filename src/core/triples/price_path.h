// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "triples/euclid_pair.h"

// The way from 3, 4, 5 out to `pair` in Price's tree, one digit per step: its children 1, 2 and 3
// have m + n, 2n; 2m, m - n; 2m, m + n, so that 3, 4, 5 has 5, 12, 13; 15, 8, 17; 7, 24, 25. Each step
// doubles m or n, so the way is short: 1,790 digits for the triple 1,000 S steps out.
std::string pricePath(const EuclidPair& pair);
