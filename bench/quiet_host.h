// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "screen/host.h"

// A host with no keys and no clock: a drawing runs its walk to the end, and nothing is shown.
class QuietHost final : public Host {
 public:
  void present(const Frame&) override {}
  bool keyWaiting() override { return false; }
  std::string readKey() override { return {}; }
  void waitForKey() override {}
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }
};

// A fresh screen wired to a QuietHost, with the glyph table loaded, as after start-up.
void openQuietScreen();
