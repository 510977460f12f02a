// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a key script, read a chunk at a time from a file or taken from the command line, so a
// script of any length costs the same memory.
class ScriptBytes {
 public:
  explicit ScriptBytes(std::string_view text);
  // Reads the open file `descriptor` and closes it at the end.
  explicit ScriptBytes(int descriptor);
  ~ScriptBytes();
  ScriptBytes(const ScriptBytes&) = delete;
  ScriptBytes& operator=(const ScriptBytes&) = delete;

  // The unread bytes at hand: at least `wanted` of them unless the script ends sooner.
  std::string_view ahead(std::size_t wanted);
  void consume(std::size_t count);

  // The OS's reason when a read failed; the script then ends where the failure was.
  const std::string& failure() const { return failure_; }

 private:
  void refill();

  int descriptor_ = -1;
  std::vector<char> buffer_;
  std::string_view unread_;
  std::string failure_;
};
