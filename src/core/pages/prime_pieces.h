// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "pages/flowing_text.h"
#include "triples/factor.h"

// The prime powers of a number factored, one piece each, so that a line breaks only between them:
// " 2^2", " * 3", ... in `colour`.
std::vector<Piece> primePieces(const Factorization& factors, int colour = textColour);
