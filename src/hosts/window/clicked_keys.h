// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "hosts/common/key_script.h"
#include "hosts/common/script_bytes.h"
#include "hosts/common/script_typing.h"

// The keys a click on Z's view types, such as "SA", pressed one at each key wait as a script's are:
// typed at once, the A would be used up stopping the walk of S.
class ClickedKeys {
 public:
  explicit ClickedKeys(std::string keys) : keys_(std::move(keys)) {}
  ClickedKeys(const ClickedKeys&) = delete;
  ClickedKeys& operator=(const ClickedKeys&) = delete;

  // The next key, pressed now; empty when none is left.
  std::string press();

 private:
  std::string keys_;
  ScriptBytes bytes_{keys_};
  KeyScriptReader reader_{bytes_};
  ScriptTyping typing_{reader_};
};
