// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "hosts/browser/address_script.h"
#include "hosts/browser/page_imports.h"
#include "program/program.h"
#include "screen/frame_rgba.h"
#include "screen/host.h"

// Runs the program inside a web page. Frames go to the page's canvas and keys come from its key
// events; every wait hands control back to the browser through Asyncify, so the page stays alive.
// The page has one; its exported callbacks reach it through a pointer of their file.
class BrowserHost final : public Host {
 public:
  // A script from the page's address, typed as the headless host types one: a bracketed group at the
  // start during the title, then the next group whenever the program waits and no key waits.
  void playScript(std::vector<KeyGroup> groups);
  // Runs the program until Q, then shows its last frame for good.
  void run();

  // A key typed on the page, or a tap on the canvas at fractions of its size; false when it types nothing.
  bool typeKey(const char* key);
  bool tapMenu(double across, double down);

  void present(const Screen& screen) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;

 private:
  void show(PageState state);
  void showText();
  void pressNextGroup();

  Program program_{*this};
  std::array<std::uint8_t, rgbaFrameBytes> rgba_{};
  double lastYield_ = 0;
  // Keys typed and not yet read, in order: from the keyboard, the page's buttons and taps on the menu bar.
  std::deque<std::string> typedKeys_;
  std::deque<KeyGroup> scriptGroups_;
};
