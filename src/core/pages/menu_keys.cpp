// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/menu_keys.h"

#include <string_view>

#include "pages/menu.h"
#include "screen/frame.h"

namespace {

// Row 1 shows the word from `first` on when its letters stand there in the bar's colours; the blanks
// after it may hold the mode digit.
bool showsWord(const TextShadow& text, int first, std::string_view word) {
  for (std::size_t i = 0; i < word.size() && i < menuWordColumns; ++i) {
    const int colour = i == 0 ? hotLetterColour : menuWordColour;
    if (!cellShows(cellAt(text, 1, first + static_cast<int>(i)), word[i], colour)) return false;
  }
  return true;
}

}  // namespace

std::optional<char> menuKeyAt(const TextShadow& text, int column) {
  if (column < 1 || column > textColumns) return std::nullopt;
  bool barShown = true;
  std::optional<char> key;
  int first = 1;
  for (const std::string_view word : menuWords()) {
    barShown = barShown && showsWord(text, first, word);
    if (column >= first && column < first + menuWordColumns) key = word[0];
    first += menuWordColumns;
  }
  return barShown ? key : std::nullopt;
}
