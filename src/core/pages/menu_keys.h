// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "screen/frame.h"

// The hot key of the menu word that takes text column `column` (1 to 80) of row 1, as the menu bar
// paints it: the hot letter's cell and the seven after it. Nothing when row 1 does not show the bar
// (during the title, or once a long path has scrolled it away) or the column holds no word.
std::optional<char> menuKeyAt(const TextShadow& text, int column);
