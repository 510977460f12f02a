// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hosts/common/key_script.h"
#include "hosts/common/script_bytes.h"

// Types a key script as a person would: the next group of keys is pressed whenever the program waits
// and no key of the group before waits, and a bracketed group at the very start during the title.
// The script is read as it is typed, so its length costs no memory.
class ScriptTyping {
 public:
  explicit ScriptTyping(KeyScriptReader& script);

  // A key of the group pressed last is still unread.
  bool keyWaiting() const { return next_ && next_->group == pressedGroup_; }
  // That key; empty when none waits.
  std::string readKey();
  // The program waits for a key: presses the next group unless a key waits. False when the script has
  // no key left, or a mistake ended it.
  bool pressNextGroup();
  // Keys of the script are still unread, pressed or not.
  bool keysLeft() const { return next_.has_value(); }
  // Leaves the rest of the script unread.
  void stop() { next_.reset(); }

 private:
  KeyScriptReader& script_;
  // The next key of the script, read ahead; it waits once its group is pressed.
  std::optional<ScriptKey> next_;
  std::uint64_t pressedGroup_ = 0;
};

// A script held in memory and typed as ScriptTyping types one: the page's address, the keys of a click.
struct TypedScript {
  explicit TypedScript(std::string script) : text(std::move(script)) {}
  TypedScript(const TypedScript&) = delete;
  TypedScript& operator=(const TypedScript&) = delete;

  std::string text;
  ScriptBytes bytes{text};
  KeyScriptReader reader{bytes};
  ScriptTyping typing{reader};
};
