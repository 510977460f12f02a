// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <memory>
#include <variant>

#include "hosts/browser/address_script.h"
#include "hosts/browser/browser_host.h"

// The page passes the script of its address (#keys=SCRIPT), decoded, as the one argument.
int main(int argc, char** argv) {
  const auto host = std::make_unique<BrowserHost>();
  if (argc > 1) {
    auto groups = addressGroups(argv[1]);
    if (const auto* error = std::get_if<ScriptError>(&groups)) {
      std::fprintf(stderr, "#keys ignored, bad key script: %s; correct it or remove it from the address\n",
                   error->message.c_str());
    } else {
      host->playScript(std::get<std::vector<KeyGroup>>(std::move(groups)));
    }
  }
  host->run();
}
