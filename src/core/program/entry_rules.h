// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "triples/triple.h"

struct MN {
  double m = 0;
  double n = 0;
};

// "m,n": two decimal numbers, blanks around them allowed. m is held within 2 to 100, an n above m
// becomes m - 1, and n takes the other parity than m; nothing unless they then make a primitive triple.
std::optional<MN> mnOfLine(std::string_view line);
// m² - n², 2mn, m² + n², the legs in order.
Triple tripleOfMN(MN entry);

// "a,b,c": three whole numbers above 0 written in digits alone, blanks around them allowed, the legs
// in either order, with a² + b² = c² and no common factor; nothing for anything else.
std::optional<Triple> tripleOfABC(std::string_view line);
