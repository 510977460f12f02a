// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/report.h"

#include "screen/cp437.h"

namespace {

// C0, DEL and C1: a terminal takes the C1 CSI (U+009B) as ESC [ does.
bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0); }

}  // namespace

std::string oneLine(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t start = position;
    const auto codePoint = decodeUtf8(text, position);
    if (!codePoint) {
      ++position;
      shown += '?';
    } else {
      shown += isControl(*codePoint) ? std::string_view("?") : text.substr(start, position - start);
    }
  }
  return shown;
}

void report(std::ostream& err, std::string_view line) {
  const std::string whole = "quolvane: " + oneLine(line) + '\n';
  err.write(whole.data(), static_cast<std::streamsize>(whole.size()));
}
