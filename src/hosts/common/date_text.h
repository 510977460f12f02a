#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates as the program shows them: mm-dd-yyyy.
std::string todaysDateText();

// A date written YYYY-MM-DD, as the program shows it; nothing for text of another form.
std::optional<std::string> dateTextOf(std::string_view isoDate);
