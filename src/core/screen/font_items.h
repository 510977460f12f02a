// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

// The built-in data is read item by item, like a data statement: items end at a comma or a line end,
// and an item in double quotes may hold commas.
struct ItemReader {
  std::string_view text;
  std::size_t position = 0;
};

// The next item; past the end of the text every item is empty.
std::string_view readItem(ItemReader& reader);
