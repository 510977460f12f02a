// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "triples/triple.h"

// Longer ways out are named by their triple instead: an address should stay short enough to send.
inline constexpr std::size_t maxAddressLetters = 2000;

// A key script that rebuilds the picture of `triple` in `mode`: the mode digit, then the letters of
// the way out from 3, 4, 5, or the triple typed into the N entry when that way is longer.
std::string pictureScript(int mode, const Triple& triple);
