// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests share: what they read off a frame and its text cells, a digest of bytes, a host that
// plays them keys, and key scripts that step out along a path.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "screen/frame.h"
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

// The colours of a row's written characters, blanks left out.
inline std::set<int> textColours(const TextShadow& text, int row) {
  std::set<int> colours;
  for (int column = 1; column <= textColumns; ++column) {
    const TextCell& cell = cellAt(text, row, column);
    if (cell.written && cell.character != ' ') colours.insert(cell.colour);
  }
  return colours;
}

// The row up to its last written cell.
inline std::string writtenRow(const TextShadow& text, int row) {
  const std::string characters = rowText(text, row);
  return characters.substr(0, characters.find_last_not_of('~') + 1);
}

// FNV-1a: enough to tell any changed pixel, palette entry or character. A digest of several pieces
// goes on from the hash of those before.
inline constexpr std::uint64_t emptyHash = 14695981039346656037ull;

inline std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t count, std::uint64_t hash = emptyHash) {
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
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

// The same along `count` steps of one letter.
inline std::string walkOutScript(std::string script, char step, int count) {
  return walkOutScript(std::move(script), std::string(static_cast<std::size_t>(count), step));
}
