// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key text of a named key: a character, or NUL followed by the key's scan code.
std::optional<std::string> namedKeyText(std::string_view name);
// The same pressed with Shift or not: Shift+F1 to Shift+F10 have scan codes of their own, other keys
// give what they give without it.
std::optional<std::string> namedKeyText(std::string_view name, bool shift);

// The key text of a typed character: its code page 437 byte; nothing for a character outside it.
std::optional<std::string> characterKeyText(char32_t codePoint);

// A key script that types `keys`, one key of a character below 128 each: those a script names, such
// as Enter, by their names.
std::string keyScriptOf(std::string_view keys);

// A key without a character, as the program reads it.
inline std::string scanCodeKey(unsigned char scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
