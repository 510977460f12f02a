// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hosts/window/copied_text.h"

namespace {

// Checks how copiedText turns a screen of code page 437 cells into UTF-8 lines; write fills cells
// from a row and column that count from 1.
void write(TextShadow& text, int row, int column, std::string_view characters) {
  for (const char character : characters) {
    // Row 3, column 5 is index 2 * textColumns + 4.
    text[static_cast<std::size_t>((row - 1) * textColumns + column++ - 1)] = {static_cast<std::uint8_t>(character), 7,
                                                                              true};
  }
}

TEST(CopiedText, RowsInUtf8WithoutTrailingBlanksOrEmptyRows) {
  TextShadow text{};
  write(text, 1, 1, "A 3 4 5   ");
  // Cells never written, and NUL, read as blanks between characters.
  write(text, 3, 3, "x");
  write(text, 3, 5, std::string_view("\0y", 2));
  write(text, 4, 1, "      ");
  write(text, 30, 79, "\x84\xE1");  // ä ß
  // Row 2, never written, and row 4, only blanks, leave no line behind, while row 30 keeps its 78
  // leading blanks.
  EXPECT_EQ(copiedText(text), "A 3 4 5\n  x  y\n" + std::string(78, ' ') + "\xC3\xA4\xC3\x9F\n");
}

TEST(CopiedText, NothingOnABlankScreen) { EXPECT_EQ(copiedText(TextShadow{}), ""); }

}  // namespace
