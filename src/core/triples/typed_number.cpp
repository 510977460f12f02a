// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/typed_number.h"

#include <string>

std::optional<Whole> oneNumberOf(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Without its leading zeros, which would make it octal.
  const auto significant = digits.find_first_not_of('0');
  if (significant == std::string_view::npos) return Whole(0);
  return Whole(std::string(digits.substr(significant)));
}
