// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "triples/triple.h"
#include "triples/triples_with.h"

struct Screen;
class Host;

// What the page of a number's triples gives the N entry: the triple picked, or the one line that says
// why there is none; neither after Esc.
struct PickedTriple {
  std::optional<Triple> triple;  // legs in order, as the steps keep them
  std::string refusal;
};

// Lists every primitive triple that holds `number` as a leg or as its hypotenuse, a page at a time, and
// asks on row 30 for the number of the one to draw; an empty line shows the next page, and after the
// last the first again. The factoring shows the host the screen now and then, and a key stops it.
PickedTriple pickTripleWith(Screen& screen, Host& host, const Whole& number);

inline constexpr int triplesPerPage = 24;
// Where the page shows its heading, its first row and the entry that asks for a number.
inline constexpr int headingRow = 2;
inline constexpr int firstListRow = 4;
inline constexpr int askRow = 30;
inline constexpr std::string_view listHeading = "Primitive Tripel mit ";

// Clears the screen and shows the rows of `found` from index `first` on: the heading, up to
// triplesPerPage rows, and how many follow.
void showTriplesPage(Screen& screen, const Whole& number, const TriplesWith& found, std::uint64_t first);
