// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/named_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "screen/cp437.h"

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, char>, 9> characterKeys{{
    {"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"Backspace", 8}, {"Space", ' '},
    {"lt", '<'}, {"gt", '>'}, {"lb", '['}, {"rb", ']'},
}};
// clang-format on

// Shift with F1 to F10 has scan codes of its own: Shift+F7 reads as Z.
constexpr std::array<std::pair<std::string_view, unsigned char>, 32> scanCodeKeys{{
    {"Up", 0x48},       {"Down", 0x50},      {"Left", 0x4B},     {"Right", 0x4D},    {"Home", 0x47},
    {"End", 0x4F},      {"PgUp", 0x49},      {"PgDn", 0x51},     {"Ins", 0x52},      {"Del", 0x53},
    {"F1", 0x3B},       {"F2", 0x3C},        {"F3", 0x3D},       {"F4", 0x3E},       {"F5", 0x3F},
    {"F6", 0x40},       {"F7", 0x41},        {"F8", 0x42},       {"F9", 0x43},       {"F10", 0x44},
    {"F11", 0x85},      {"F12", 0x86},       {"Shift+F1", 0x54}, {"Shift+F2", 0x55}, {"Shift+F3", 0x56},
    {"Shift+F4", 0x57}, {"Shift+F5", 0x58},  {"Shift+F6", 0x59}, {"Shift+F7", 0x5A}, {"Shift+F8", 0x5B},
    {"Shift+F9", 0x5C}, {"Shift+F10", 0x5D},
}};

// "#XX": the key without a character whose scan code is hex XX.
std::optional<std::string> hexScanCodeKey(std::string_view name) {
  // One or two digits keep the value within 0xFF, so the cast below loses nothing.
  if (name.size() < 2 || name.size() > 3 || name[0] != '#') return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), value, 16);
  // from_chars stops at the first character that is no hex digit, so without the test of end "#4G"
  // would pass as 4.
  if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return scanCodeKey(static_cast<unsigned char>(value));
}

}  // namespace

// Names match exactly, case included. The tables come first and the hex form last, so "Up" and
// "#48" both give NUL and 0x48, while "up" gives nothing.
std::optional<std::string> namedKeyText(std::string_view name) {
  for (const auto& [keyName, character] : characterKeys) {
    if (name == keyName) return std::string(1, character);
  }
  for (const auto& [keyName, scanCode] : scanCodeKeys) {
    if (name == keyName) return scanCodeKey(scanCode);
  }
  return hexScanCodeKey(name);
}

std::string keyScriptOf(std::string_view keys) {
  std::string script;
  for (const char key : keys) {
    // Looks the character up in the table namedKeyText reads, so the script types the same keys
    // again: "N 5<" becomes "N<Space>5<lt>". A bare < or [ would instead open a name or a group.
    const auto* named = std::find_if(characterKeys.begin(), characterKeys.end(),
                                     [key](const auto& characterKey) { return characterKey.second == key; });
    script += named != characterKeys.end() ? "<" + std::string(named->first) + ">" : std::string(1, key);
  }
  return script;
}

std::optional<std::string> namedKeyText(std::string_view name, bool shift) {
  // Only F1 to F10 have a "Shift+" entry: F7 with shift gives 0x5A, while "Shift+Up" is not found
  // and falls through to plain Up, 0x48.
  if (auto shifted = shift ? namedKeyText("Shift+" + std::string(name)) : std::nullopt) return shifted;
  return namedKeyText(name);
}

// The result is a single byte and not UTF-8: é, two bytes in a script, becomes 0x82. Control
// characters that have a code come through here too, without a name.
std::optional<std::string> characterKeyText(char32_t codePoint) {
  const auto code = unicodeToCp437(codePoint);
  if (!code) return std::nullopt;
  return std::string(1, static_cast<char>(*code));
}
