// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/cp437.h"

#include <cstdio>

// Each byte is looked up as a code point and written as one to three UTF-8 bytes, which reaches up
// to U+FFFF: é, U+00E9, becomes C3 A9.
std::string cp437ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    // Where char is signed, bytes from 0x80 up would index below the table without the cast.
    const char32_t codePoint = cp437Unicode[static_cast<unsigned char>(byte)];
    if (codePoint < 0x80) {
      utf8 += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
      utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
      utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
      utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
  }
  return utf8;
}

std::string codePointName(char32_t codePoint) {
  char name[16];
  // Pads to four hex digits, so 0x41 gives U+0041; eight digits would still fit the buffer.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}
