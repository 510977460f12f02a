// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "pages/mode_count.h"
#include "program/command_loop.h"
#include "screen/cp437.h"

namespace {

std::string commandName(char command) { return command == 0 ? "nothing" : std::string(1, command); }

// A scan code as a key script writes it: <#4D>.
std::string scriptKey(int scanCode) {
  char text[8];
  std::snprintf(text, sizeof text, "<#%02X>", scanCode);
  return text;
}

// What each key without a character reads as: row n holds the scan codes 0xn0 to 0xnF, '.' reads as
// nothing. A command that takes another key fails here by the key's scan code.
// clang-format off
constexpr std::string_view scanCodeCommands[16] = {
    "................",  // 0x00
    "................",  // 0x10
    "...........+.-..",  // 0x20: Alt+Backslash +, Alt+X -
    ".12345..........",  // 0x30: Alt+N, Alt+M, Alt+Comma, Alt+Period, Alt+Slash; F1 to F5 nothing
    ".ABCD....I..LMN.",  // 0x40: F7 to F10, PgUp, keypad 5, Right, Alt+keypad plus; F6, Num Lock (0x45),
                         //       Home, Up, Left and End nothing
    ".QRSTU....Z.....",  // 0x50: PgDn, Ins, Del, Shift+F1, Shift+F2, Shift+F7; Down (0x50) nothing
    "................",  // 0x60: Ctrl+F3 to Ctrl+F10, Alt+F1 to Alt+F8; upper-casing 0x61 to 0x7A does not
    ".....U..........",  // 0x70: make them letters: Alt+F9, Alt+F10, Ctrl+PrtSc, Ctrl+Left ... Alt+3; but
                         //       Ctrl+End (0x75) reads as U
    "................",  // 0x80
    "................",  // 0x90
    "................",  // 0xA0
    "................",  // 0xB0
    "................",  // 0xC0
    "................",  // 0xD0
    "................",  // 0xE0
    "................",  // 0xF0
};
// clang-format on

TEST(CommandKeys, EveryScanCodeReadsAsItsCommandOrNothing) {
  for (int scanCode = 0; scanCode < 256; ++scanCode) {
    const char listed = scanCodeCommands[scanCode / 16][static_cast<std::size_t>(scanCode % 16)];
    const char expected = listed == '.' ? 0 : listed;
    const std::string key{'\0', static_cast<char>(scanCode)};
    EXPECT_EQ(commandName(commandOfKey(key)), commandName(expected)) << scriptKey(scanCode);
  }
}

TEST(CommandKeys, CharactersReadUpperCased) {
  // clang-format off
  const struct {
    std::string key;
    char command;
  } cases[] = {
      {"a", 'A'}, {"z", 'Z'}, {"n", 'N'}, {"S", 'S'}, {"+", '+'}, {"-", '-'}, {"1", '1'},
      {"5", '5'}, {"6", 0},   {"0", 0},   {"p", 0},   {"u", 'U'}, {" ", 0},   {"\r", 0},  {"\x1b", 0},
      {std::string("ä"_cp437), 0},         {std::string(1, '\0'), 0},        {"", 0},
  };
  // clang-format on
  for (const auto& test : cases) {
    EXPECT_EQ(commandName(commandOfKey(test.key)), commandName(test.command)) << "key " << test.key;
  }
}

std::string fileText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// How often `before`, a digit and `after` stand in the text.
int digitCount(const std::string& text, const std::string& before, const std::string& after) {
  int count = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string part = before + digit + after;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  }
  return count;
}

// The page's key row has a button for each mode digit, and the man page names them all.
TEST(CommandKeys, ThePageAndTheManPageCountTheModes) {
  const std::string page = fileText(QUOLVANE_PAGE);
  ASSERT_FALSE(page.empty()) << QUOLVANE_PAGE;
  EXPECT_EQ(digitCount(page, "data-key=\"", "\""), modeCount);
  EXPECT_TRUE(holds(page, "data-key=\"" + std::to_string(modeCount) + "\""));

  const std::string manPage = fileText(QUOLVANE_MAN_PAGE);
  std::string cycle;
  for (int mode = 1; mode <= modeCount; ++mode) cycle += std::to_string(mode) + ", ";
  EXPECT_TRUE(holds(manPage, "the next display mode: " + cycle + "then 1 again.")) << QUOLVANE_MAN_PAGE;
  const std::string last = std::to_string(modeCount);
  EXPECT_TRUE(holds(manPage, ".BR 1 \" to \" " + last + "\ndisplay mode 1 to " + last + ":"));
  EXPECT_EQ(digitCount(manPage, "\n", " the "), modeCount) << "one line for each mode";
}

}  // namespace
