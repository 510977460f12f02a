// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "triples/triple.h"
#include "triples/triples_with.h"

struct Screen;
struct ShownPage;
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
// `shown` names each page of the list as it is shown.
PickedTriple pickTripleWith(Screen& screen, Host& host, const Whole& number, ShownPage& shown);

// The rows a page of `found` has room for below its heading.
std::size_t triplesPerPage(const Whole& number, const TriplesWith& found);
// Where the page shows its heading, the end of its labels' row and the entry that asks for a number.
inline constexpr int headingRow = 2;
inline constexpr int askRow = 30;
inline constexpr std::string_view listHeading = "Primitive Tripel mit ";
inline constexpr std::string_view wayLabel = "Weg von 3, 4, 5";

// Clears the screen and shows the rows of `found` from index `first` on: the heading with the primes of
// `number` and the rule for the count, up to triplesPerPage rows, and how many follow.
void showTriplesPage(Screen& screen, const Whole& number, const TriplesWith& found, std::uint64_t first);
