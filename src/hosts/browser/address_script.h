// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hosts/common/key_script.h"

// Keys of the address's script that are pressed together; a bracketed group at the start is typed
// during the title.
struct KeyGroup {
  std::vector<std::string> keys;
  bool bracketed = false;
};

// The script of the page's address (#keys=SCRIPT) as its groups, or what is wrong with it.
std::variant<std::vector<KeyGroup>, ScriptError> addressGroups(std::string_view script);
