// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// `text` with every occurrence of `part` taken out, searched from the left without overlaps.
// Writes into `out` (at least text.size() long) and returns the part used.
std::string_view removeAll(std::string_view text, std::string_view part, char* out);
