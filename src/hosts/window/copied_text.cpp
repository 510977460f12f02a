// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/copied_text.h"

#include "hosts/common/text_lines.h"

// Joins the non-empty lines from frameTextLines, each with its newline; a screen without any gives
// an empty string.
std::string copiedText(const TextShadow& text) {
  std::string copied;
  for (const std::string& line : frameTextLines(text)) {
    if (!line.empty()) copied += line + '\n';
  }
  return copied;
}
