// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "triples/triple.h"

// A typed text that holds one number: digits alone, blanks around them allowed.
std::optional<Whole> oneNumberOf(std::string_view text);
