// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host.h"

#include <cmath>

std::string readKey(const Screen& screen, Host& host) {
  host.present(screen);
  return host.readKey();
}

std::string waitKey(const Screen& screen, Host& host) {
  host.present(screen);
  while (!host.keyWaiting()) host.waitForKey();
  return host.readKey();
}

void pause(const Screen& screen, Host& host, double seconds) {
  host.present(screen);
  host.pause(std::round(seconds * ticksPerSecond));
}
