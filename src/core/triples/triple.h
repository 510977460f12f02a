// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <boost/multiprecision/cpp_int.hpp>

// Whole numbers of any size, so that a triple stays exact however far it lies from the base. Values
// up to 128 bits live in the number itself; larger ones take heap memory.
using Whole = boost::multiprecision::cpp_int;

// A Pythagorean triple; after every step a <= b.
struct Triple {
  Whole a = 0;
  Whole b = 0;
  Whole c = 0;
  friend bool operator==(const Triple&, const Triple&) = default;
};

inline const Triple baseTriple{3, 4, 5};
inline const Triple exampleTriple{1760, 2769, 3281};
