// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The display modes are 1 to modeCount: the digit keys, M's cycle, the modes' drawings and the
// branches' legend all count them from here. One digit each.
inline constexpr int modeCount = 5;
static_assert(modeCount >= 1 && modeCount <= 9, "every mode has a digit key");
