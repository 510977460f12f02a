// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "program/entry_rules.h"

// The characters that the N entry's line holds after its prompt.
inline constexpr std::size_t entryRoom = 127;

// What has been typed into the N entry, read as it comes. The first character other than a blank
// chooses the form: a letter starts a path, which is folded into its triple as it comes and may be
// of any length; anything else starts numbers, whose text must fit the entry's room.
class TypedEntry {
 public:
  // False when the character is refused because the room is full.
  bool take(char character);
  // Takes back the last character taken.
  void takeBack();
  // The text as typed, or, for a path longer than the room, its first characters and its count.
  std::string echo() const;

  // A character was refused since the last one was taken back: the text is not all that was typed.
  bool cut() const { return cut_; }
  // The path typed; nothing when the entry holds numbers.
  const std::optional<PathReading>& path() const { return path_; }
  // All that was typed of numbers.
  const std::string& text() const { return text_; }

 private:
  // The first characters typed, up to the room; all of them unless a path runs on past it.
  std::string text_;
  std::size_t length_ = 0;
  std::size_t pathStart_ = 0;
  std::optional<PathReading> path_;
  bool cut_ = false;
};
