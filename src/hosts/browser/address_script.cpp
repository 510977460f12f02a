// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/browser/address_script.h"

#include "hosts/common/script_bytes.h"

std::variant<std::vector<KeyGroup>, ScriptError> addressGroups(std::string_view script) {
  ScriptBytes bytes(script);
  KeyScriptReader reader(bytes);
  std::vector<KeyGroup> groups;
  std::uint64_t lastGroup = 0;
  while (const auto key = reader.next()) {
    if (groups.empty() || key->group != lastGroup) groups.emplace_back();
    lastGroup = key->group;
    groups.back().keys.push_back(key->text);
  }
  if (reader.error()) return *reader.error();
  if (!groups.empty()) groups.front().bracketed = reader.startsWithGroup();
  return groups;
}
