// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct Screen;

// Number texts as printNumber writes them, without its closing blank.
struct NumberText {
  char characters[40]{};
  int length = 0;
  std::string_view view() const { return {characters, static_cast<std::size_t>(length)}; }
  // `part` fits in what is left of the characters.
  void append(std::string_view part) {
    part.copy(characters + length, part.size());
    length += static_cast<int>(part.size());
  }
};

// A blank or "-", then up to `significantDigits` (1 to 18) significant digits as printf's %G writes
// them, but a fraction without its leading zero.
NumberText formatNumber(double value, int significantDigits);

// The number with 15 significant digits and one blank after it.
void printNumber(Screen& screen, double value);
