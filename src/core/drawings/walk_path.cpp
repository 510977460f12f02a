// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/walk.h"

// Stores letters in arrival order and reverses them on reading, so putting one in front moves no
// others.
void WalkPath::putInFront(char letter) {
  ++count_;
  if (length_ < capacity) newestLast_[static_cast<std::size_t>(length_++)] = letter;
}

std::string_view WalkPath::text(char* out) const {
  // Letters put in as S, A, D come out as "DAS".
  for (int i = 0; i < length_; ++i) out[i] = newestLast_[static_cast<std::size_t>(length_ - 1 - i)];
  return {out, static_cast<std::size_t>(length_)};
}
