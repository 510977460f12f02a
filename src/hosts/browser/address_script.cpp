// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/browser/address_script.h"

#include "hosts/common/script_bytes.h"

AddressCheck checkAddressScript(std::string_view script) {
  ScriptBytes bytes(script);
  KeyScriptReader reader(bytes);
  AddressCheck check;
  while (reader.next()) ++check.keys;
  // The reader gives nothing both at the end and at an error; only error() tells which, and keys
  // then counts those before it.
  check.error = reader.error();
  return check;
}
