// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key-script reader on any bytes, as a keys file may hold: it gives keys until the end or one
// error, and every key is a character or a scan code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hosts/common/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScriptBytes bytes(std::string_view(reinterpret_cast<const char*>(data), size));
  KeyScriptReader reader(bytes);
  std::uint64_t lastGroup = 0;
  std::size_t keys = 0;
  while (const auto key = reader.next()) {
    const bool character = key->text.size() == 1 && key->text[0] != '\0';
    const bool scanCode = key->text.size() == 2 && key->text[0] == '\0';
    if (!character && !scanCode) std::abort();
    if (key->group < lastGroup || ++keys > size) std::abort();
    lastGroup = key->group;
  }
  // The message is one line, and the reader stays at its end.
  if (reader.error() && reader.error()->message.find_first_of("\r\n") != std::string::npos) std::abort();
  if (reader.next()) std::abort();
  return 0;
}
