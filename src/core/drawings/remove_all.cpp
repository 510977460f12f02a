// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstring>

#include "drawings/remove_all.h"

// Copies what lies between matches; remains that join up are not searched again, so "aabb" without
// "ab" gives "ab".
std::string_view removeAll(std::string_view text, std::string_view part, char* out) {
  std::size_t length = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    // An empty part would match without moving position, and the loop would never end.
    if (!part.empty() && text.substr(position, part.size()) == part) {
      position += part.size();
    } else {
      out[length++] = text[position++];
    }
  }
  return {out, length};
}
