// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hosts/common/script_bytes.h"

// One key of a script, and the group it is pressed with: keys in [..] share a group, any other key
// is a group of its own.
struct ScriptKey {
  std::string text;
  std::uint64_t group = 0;
};

// What is wrong with a script; `unreadable` when it could not be read, rather than being wrong.
enum class ScriptFault {
  unreadable,
  invalidUtf8,
  groupInGroup,
  groupNotOpened,
  groupNotClosed,
  outsideCodePage,
  nameNotClosed,
  unknownName,
};

struct ScriptError {
  std::string message;
  ScriptFault fault = ScriptFault::unreadable;
  // The character or the key name at fault, as the message shows it; empty for the others.
  std::string subject{};
  // Where, counted in characters from 1, or for invalid UTF-8 in bytes from 0.
  std::uint64_t at = 0;
};

// Reads a UTF-8 key script one key at a time: each character one key, <Name> a named key, [..] keys
// pressed together. Newlines and tabs are skipped.
class KeyScriptReader {
 public:
  explicit KeyScriptReader(ScriptBytes& bytes) : bytes_(bytes) {}

  // The next key; nothing at the end of the script or at an error, which error() then holds.
  std::optional<ScriptKey> next();
  const std::optional<ScriptError>& error() const { return error_; }
  // Whether the script's first group is in brackets, once a key or the end has been read.
  bool startsWithGroup() const { return startsWithGroup_; }

 private:
  std::optional<char32_t> nextCodePoint();
  std::optional<ScriptKey> keyFor(char32_t codePoint);
  std::optional<ScriptKey> namedKey();
  void endOfScript();
  void fail(ScriptError error);
  std::nullopt_t failAt(ScriptFault fault, const std::string& what, std::uint64_t character,
                        const std::string& subject = {});
  ScriptKey press(std::string text);

  ScriptBytes& bytes_;
  // The bytes of the character read last.
  std::string sequence_;
  std::uint64_t offset_ = 0;
  std::uint64_t character_ = 0;
  std::uint64_t groups_ = 0;
  bool inGroup_ = false;
  bool startsWithGroup_ = false;
  std::uint64_t groupStart_ = 0;
  std::optional<ScriptError> error_;
};
