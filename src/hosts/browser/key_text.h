#pragma once

#include <optional>
#include <string>

// A key as the page queued it (a Unicode code point, or minus a scan code) as the program reads it:
// its code page 437 character, or NUL and the scan code. Nothing for a character outside code page 437.
std::optional<std::string> keyText(int pageKey);
