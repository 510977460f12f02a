// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/browser/page_keys.h"

#include <array>
#include <utility>

#include "hosts/common/named_keys.h"
#include "screen/cp437.h"

namespace {

// The page's names of the keys without a character, and theirs in key scripts. F11 and F12 are left
// out: they stay the browser's.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> namedPageKeys{{
    {"Enter", "Enter"}, {"Escape", "Esc"}, {"Backspace", "Backspace"}, {"Tab", "Tab"},
    {"ArrowUp", "Up"},  {"ArrowDown", "Down"}, {"ArrowLeft", "Left"},  {"ArrowRight", "Right"},
    {"Home", "Home"},   {"End", "End"},        {"PageUp", "PgUp"},     {"PageDown", "PgDn"},
    {"Insert", "Ins"},  {"Delete", "Del"},     {"F1", "F1"},           {"F2", "F2"},
    {"F3", "F3"},       {"F4", "F4"},          {"F5", "F5"},           {"F6", "F6"},
    {"F7", "F7"},       {"F8", "F8"},          {"F9", "F9"},           {"F10", "F10"},
}};
// clang-format on

}  // namespace

std::optional<std::string> pageKeyText(std::string_view key) {
  std::size_t position = 0;
  const auto codePoint = decodeUtf8(key, position);
  if (codePoint && position == key.size()) return characterKeyText(*codePoint);
  // The page's key handler puts "Shift+" before the name of a key without a character pressed with
  // Shift.
  constexpr std::string_view shiftPrefix = "Shift+";
  const bool shift = key.starts_with(shiftPrefix);
  if (shift) key.remove_prefix(shiftPrefix.size());
  for (const auto& [pageName, name] : namedPageKeys) {
    if (key == pageName) return namedKeyText(name, shift);
  }
  return std::nullopt;
}
