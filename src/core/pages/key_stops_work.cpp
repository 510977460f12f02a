// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/key_stops_work.h"

#include "platform/host.h"

WorkHook keyStopsWork(const Screen& screen, Host& host) {
  return {workBetweenKeyChecks, [&screen, &host] { return !keyWaiting(screen, host); }};
}
