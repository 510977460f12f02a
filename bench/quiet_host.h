// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/host.h"
#include "screen/screen.h"
#include "triples/triple.h"

// A host with no keys and no clock: a drawing runs its walk to the end, and nothing is shown.
class QuietHost final : public Host {
 public:
  void present(const Screen&) override {}
  bool keyWaiting() override { return false; }
  std::string readKey() override { return {}; }
  void waitForKey() override {}
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }
};

// A fresh screen as after start-up: the glyph table loaded, colour 0 dark blue.
Screen startedScreen();

// The triple `count` S steps out from 3, 4, 5, legs in order.
Triple sStepsOut(int count);
