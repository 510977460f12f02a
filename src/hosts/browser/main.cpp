// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "hosts/browser/address_script.h"
#include "hosts/browser/browser_host.h"
#include "hosts/common/report.h"

namespace {

// The script of the page's address, decoded; nothing when the address holds none.
std::optional<std::string> addressScript() {
  const int size = quolvane_addressScriptSize();
  if (size < 0) return std::nullopt;
  std::string script(static_cast<std::size_t>(size) + 1, '\0');
  quolvane_copyAddressScript(script.data(), size + 1);
  script.pop_back();
  return script;
}

}  // namespace

// A script in the page's address is checked whole before its first key is typed.
int main() {
  // On the heap: the program and its screen are larger than the stack.
  const auto host = std::make_unique<BrowserHost>();
  if (auto script = addressScript()) {
    const AddressCheck check = checkAddressScript(*script);
    if (check.error) {
      std::fprintf(stderr, "%s\n",
                   oneLine("#keys ignored, bad key script: " + check.error->message +
                           "; correct it or remove it from the address")
                       .c_str());
    } else {
      if (check.keys > mostTypedKeys) quolvane_showLeftOut(static_cast<double>(mostTypedKeys));
      host->playScript(std::move(*script));
    }
  }
  host->run();
}
