// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates as the program shows them: mm-dd-yyyy.
std::string todaysDateText();

// A date written YYYY-MM-DD, as the program shows it; nothing for text of another form or a day
// that doesn't exist, such as 2024-02-30 or 0000-01-01.
std::optional<std::string> dateTextOf(std::string_view isoDate);
