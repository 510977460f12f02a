// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// A key typed on the page, by its KeyboardEvent.key and "Shift+" before it for a key without a
// character pressed with Shift, as the program reads it: its code page 437 character, or NUL and the
// scan code. Nothing for a key the page leaves to the browser.
std::optional<std::string> pageKeyText(std::string_view key);
