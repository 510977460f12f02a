// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include "hosts/browser/browser_host.h"

int main() {
  // On the heap: the program and its screen are larger than the stack.
  const auto host = std::make_unique<BrowserHost>();
  host->run();
}
