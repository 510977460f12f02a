// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "screen/frame.h"

// The keys that lead from the current triple to the child or grandchild that Z's view shows in text
// cell (`row`, `column`), such as "SA". Each triple's target is its block: its whole column width, on
// its row and the rows between it and its neighbours', so that a tap near it counts. Nothing when the
// screen shows no such view or the cell lies in no block.
std::optional<std::string> branchKeysAt(const TextShadow& text, int row, int column);
