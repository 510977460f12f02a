// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/script_typing.h"

// Reads the first key at once, because startsWithGroup() is only settled after a read.
ScriptTyping::ScriptTyping(KeyScriptReader& script) : script_(script), next_(script.next()) {
  if (next_ && script_.startsWithGroup()) pressedGroup_ = next_->group;
}

std::string ScriptTyping::readKey() {
  if (!keyWaiting()) return {};
  std::string key = std::move(next_->text);
  // When this key belongs to another group, keyWaiting() turns false until that group is pressed.
  next_ = script_.next();
  return key;
}

bool ScriptTyping::pressNextGroup() {
  if (!next_) return false;
  pressedGroup_ = next_->group;
  return true;
}
