// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "triples/run_path.h"

// The fewest cells a way is given: room for a few letters and a count of 9 digits.
inline constexpr std::size_t fewestPathCells = 16;

// A way from 3, 4, 5 in at most `width` cells (at least fewestPathCells): its letters; where they don't
// fit, its runs, "A*499999" for 499,999 steps of A, as the screen's characters have no times sign;
// where even those don't fit, its first letters and "...(1000)" with the count of steps.
std::string pathText(const RunPath& path, std::size_t width);

// Digits of a way in Price's tree in at most `width` cells: all of them, or the first ones and
// "...(1790)" with their count.
std::string digitsText(std::string_view digits, std::size_t width);
