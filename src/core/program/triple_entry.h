// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "triples/triple.h"

struct Screen;
class Host;

// Asks on row 29 for m,n or for a,b,c and, if they make a primitive triple, shows it and waits for
// Enter; returns the triple then. One number lists the triples that hold it, to pick one from. A
// refused or cancelled entry leaves everything but row 29 as it was and returns nothing.
std::optional<Triple> enterTriple(Screen& screen, Host& host);
