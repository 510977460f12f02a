// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "hosts/common/key_script.h"

// What a read through the script of the page's address (#keys=SCRIPT) finds: how many keys it types,
// or what is wrong with it.
struct AddressCheck {
  std::uint64_t keys = 0;
  std::optional<ScriptError> error;
};

AddressCheck checkAddressScript(std::string_view script);
