// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "triples/tree_place.h"
#include "triples/triple.h"

// A way of this many letters or more is typed into the N entry, which draws once, instead of one
// drawing a letter: each drawing walks the whole way back.
inline constexpr std::size_t pathEntryLetters = 50;
// The longest way an address spells out. A longer one is named by its triple: that far out the
// triple is short unless it lies off the A and D chains, and one too long for the N entry's room is
// refused there, not cut.
inline constexpr std::size_t maxAddressLetters = 90000;

// A key script that rebuilds the picture of `triple` in `mode`: the mode digit, then the letters of
// the way out from 3, 4, 5, typed as keys or, for a long way, into the N entry; past the longest way,
// the triple typed into the N entry.
std::string pictureScript(int mode, const Triple& triple);
// The same from the way that the program carries with the triple, at its place: no walk back.
std::string pictureScript(int mode, const Triple& triple, const TreePlace& place);

// A key script that rebuilds the picture of `triple` in `mode` by typing the triple into the N
// entry: shorter than the letters of a long way out along the A or D chains.
std::string tripleScript(int mode, const Triple& triple);
