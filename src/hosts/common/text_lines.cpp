// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/text_lines.h"

#include "screen/cp437.h"

std::vector<std::string> frameTextLines(const TextShadow& shadow) {
  std::vector<std::string> lines;
  for (int row = 1; row <= textRows; ++row) {
    std::string line;
    for (int column = 1; column <= textColumns; ++column) {
      const TextCell& cell = cellAt(shadow, row, column);
      // A NUL cell becomes a blank too, so no NUL byte gets into the line.
      line += cell.written && cell.character != 0 ? static_cast<char>(cell.character) : ' ';
    }
    // On a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased and an empty one is kept for its row.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(cp437ToUtf8(line));
  }
  return lines;
}

std::string frameText(const TextShadow& shadow) {
  std::string text;
  for (const std::string& line : frameTextLines(shadow)) text += line + '\n';
  return text;
}
