// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colour code of the sequence that made a triple, by its letter: 7 for S, 2 for A, 4 for D, and -1
// for the base triple 3, 4, 5 (E), which no sequence made.
constexpr int seqColourOf(char letter) { return letter == 'S' ? 7 : letter == 'A' ? 2 : letter == 'D' ? 4 : -1; }

// A triple's figures and its pass line show in 8 + its sequence's code: white for S, light green for
// A, light red for D, light grey for the base.
constexpr int figureColour(int seqColour) { return 8 + seqColour; }

// The figure colour of the sequence a letter names.
constexpr int letterColour(char letter) { return figureColour(seqColourOf(letter)); }
