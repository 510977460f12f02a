// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host.h"

#include <cmath>

namespace {

// What every key wait and poll reads once the host has stopped.
constexpr char stopKey[] = "\x1b";

}  // namespace

std::string readKey(const Screen& screen, Host& host) {
  if (host.stopped()) return stopKey;
  host.present(screen);
  return host.stopped() ? stopKey : host.readKey();
}

bool keyWaiting(const Screen& screen, Host& host) {
  if (host.stopped()) return true;
  host.present(screen);
  return host.stopped() || host.keyWaiting();
}

std::string waitKey(const Screen& screen, Host& host) {
  if (host.stopped()) return stopKey;
  host.present(screen);
  while (!host.stopped() && !host.keyWaiting()) host.waitForKey();
  return host.stopped() ? stopKey : host.readKey();
}

void pause(const Screen& screen, Host& host, double seconds) {
  if (host.stopped()) return;
  host.present(screen);
  if (!host.stopped()) host.pause(std::round(seconds * ticksPerSecond));
}
