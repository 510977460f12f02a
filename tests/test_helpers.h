// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests share: what they read off a frame and its text cells, a host that plays them keys, and
// key scripts that step out along a path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/host.h"
#include "screen/screen.h"

using Pixels = std::array<std::uint8_t, frameWidth * frameHeight>;

// The colour of a pixel; 0 outside the frame.
inline int pixelAt(const Frame& frame, int x, int y) {
  if (x < 0 || x >= frameWidth || y < 0 || y >= frameHeight) return 0;
  return frame.pixels[static_cast<std::size_t>(y * frameWidth + x)];
}

inline int countOf(const Frame& frame, int colour) {
  int count = 0;
  for (const auto pixel : frame.pixels) count += pixel == colour;
  return count;
}

// The characters of a row from one column to another; cells never written read as '~'.
inline std::string rowText(const TextShadow& text, int row, int first = 1, int last = textColumns) {
  std::string characters;
  for (int column = first; column <= last; ++column) {
    const TextCell& cell = cellAt(text, row, column);
    characters += cell.written ? static_cast<char>(cell.character) : '~';
  }
  return characters;
}

// The row up to its last written cell.
inline std::string writtenRow(const TextShadow& text, int row) {
  const std::string characters = rowText(text, row);
  return characters.substr(0, characters.find_last_not_of('~') + 1);
}

// Every row as UTF-8, cells never written as blanks, without its trailing blanks.
inline std::vector<std::string> utf8Rows(const TextShadow& text) {
  std::vector<std::string> rows;
  for (int row = 1; row <= textRows; ++row) {
    std::string characters = rowText(text, row);
    std::replace(characters.begin(), characters.end(), '~', ' ');
    characters = cp437ToUtf8(characters);
    rows.push_back(characters.substr(0, characters.find_last_not_of(' ') + 1));
  }
  return rows;
}

// Plays `keys` one at a time, records every frame shown and every pause, and answers `date`. A wait
// with no key left is a failure: Esc and Q are pressed then, so that a faulty loop still ends.
class TestHost : public Host {
 public:
  std::deque<std::string> keys;
  std::string date = "03-05-2024";
  std::vector<Frame> frames;
  std::vector<double> pauses;

  void present(const Screen& screen) override { frames.push_back(screen.frame); }
  bool keyWaiting() override { return !keys.empty(); }
  std::string readKey() override {
    if (keys.empty()) return "";
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  void waitForKey() override {
    if (!keys.empty()) return;
    ADD_FAILURE() << "the keys ran out";
    keys = {"\x1b", "Q"};
  }
  void pause(double ticks) override { pauses.push_back(ticks); }
  std::string dateText() override { return date; }
};

// The keys of `script`, then a key for each letter of `path`; each but the last is pressed together with
// X, which stops its drawing after the first pass, and the last walks all the way back.
inline std::string walkOutScript(std::string script, std::string_view path) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) script += std::string("[") + path[i] + "X]";
  if (!path.empty()) script += path.back();
  return script;
}
