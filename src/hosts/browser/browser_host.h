// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "hosts/browser/page_imports.h"
#include "hosts/browser/address_script.h"
#include "screen/host.h"

// Runs the program inside a web page. Frames go to the page's canvas and keys come from its key
// events; every wait hands control back to the browser through Asyncify, so the page stays alive.
class BrowserHost final : public Host {
 public:
  // A script from the page's address, typed as the headless host types one: a bracketed group at the
  // start during the title, then the next group whenever the program waits and no key waits.
  void playScript(std::vector<KeyGroup> groups);

  void present(const Frame& frame) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;

  // Shows the last frame for good once the program has ended.
  void finish(const Frame& frame);

 private:
  void show(PageState state);
  void showText();
  void pressNextGroup();

  const Frame* frame_ = nullptr;
  double lastYield_ = 0;
  std::deque<KeyGroup> scriptGroups_;
};
