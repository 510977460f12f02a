#pragma once

#include <optional>
#include <string_view>

struct MN {
  double m = 0;
  double n = 0;
};

// The m and n that a typed line "m,n" stands for once clamped, if they make a primitive triple.
std::optional<MN> acceptedEntry(std::string_view line);

// Asks on row 29 for m,n and, if they make a primitive triple, makes it the current triple and draws it.
// A refused or cancelled entry leaves everything but row 29 as it was.
void tripleFromMN();
