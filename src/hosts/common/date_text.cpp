// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/date_text.h"

#include <charconv>
#include <chrono>

#include "hosts/common/local_time.h"

namespace {

// The whole number written in `count` digits from `from`; nothing if one of them is no digit.
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  const char* end = text.data() + from + count;
  const auto [stop, error] = std::from_chars(text.data() + from, end, value);
  if (error != std::errc{} || stop != end || text[from] < '0' || text[from] > '9') return std::nullopt;
  return value;
}

}  // namespace

std::string todaysDateText() { return localTimeText("%m-%d-%Y"); }

std::optional<std::string> dateTextOf(std::string_view isoDate) {
  if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-') return std::nullopt;
  const auto year = digitsAt(isoDate, 0, 4);
  const auto month = digitsAt(isoDate, 5, 2);
  const auto day = digitsAt(isoDate, 8, 2);
  if (!year || !month || !day || *year < 1) return std::nullopt;
  // The Gregorian calendar says which days exist: 2024-02-29 does, 2023-02-29 doesn't.
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;
  return std::string(isoDate.substr(5, 2)) + "-" + std::string(isoDate.substr(8, 2)) + "-" +
         std::string(isoDate.substr(0, 4));
}
