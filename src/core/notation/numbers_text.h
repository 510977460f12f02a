// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "triples/triple.h"

// "5, 12, 13": the numbers in their order, every digit.
inline std::string numbersText(const Triple& triple) {
  return triple.a.str() + ", " + triple.b.str() + ", " + triple.c.str();
}
