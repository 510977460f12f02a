// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "triples/triple.h"

// The sequence that made `triple` from `parent`: 'S' when b - a is the parent's, else 'A' when
// c - b is, else 'D'.
char sequenceLetter(const Triple& triple, const Triple& parent);

// The letters of the way from 3, 4, 5 out to `triple`, one per step, from the base outwards. Nothing
// when the way back takes more than `maxLetters` steps.
std::optional<std::string> treePath(Triple triple, std::size_t maxLetters);
