// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/frame.h"
#include "triples/triple.h"

// The letters of the walked triples, read from the base outwards. A walk longer than a screenful keeps
// the letters of the passes nearest the given triple, and counts them all.
class WalkPath {
 public:
  static constexpr int capacity = textRows * textColumns;
  void putInFront(char letter);
  // The letters kept, from the base outwards, written into `out` of at least `capacity` characters.
  std::string_view text(char* out) const;
  // The letters put in, kept or not.
  std::size_t count() const { return count_; }

 private:
  std::array<char, capacity> newestLast_{};
  int length_ = 0;
  std::size_t count_ = 0;
};

// The locals of one drawTriple call.
struct Walk {
  int depth = 0;
  Triple parent{};
  char letter = 0;
  WalkPath path;
  Whole edge = 0;
};
