// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/upper_case.h"

#include <array>
#include <utility>

#include "screen/cp437.h"

namespace {

// ä ö ü é ñ å ç and their capitals.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> accentedCapitals{{
    {"ä"_cp437, "Ä"_cp437}, {"ö"_cp437, "Ö"_cp437}, {"ü"_cp437, "Ü"_cp437}, {"é"_cp437, "É"_cp437},
    {"ñ"_cp437, "Ñ"_cp437}, {"å"_cp437, "Å"_cp437}, {"ç"_cp437, "Ç"_cp437},
}};
// clang-format on

char upperCaseCharacter(char character) {
  if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
  for (const auto& [small, capital] : accentedCapitals) {
    if (character == small[0]) return capital[0];
  }
  return character;
}

}  // namespace

std::string upperCase(std::string text) {
  for (char& character : text) character = upperCaseCharacter(character);
  return text;
}
