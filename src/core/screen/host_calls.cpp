// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "screen/screen.h"
#include "screen/surface_state.h"

// Each call that reads a key or pauses presents the surface's frame first, so finished drawing is
// visible before the host takes over.
std::string readKey() {
  surface().host->present(surface().frame);
  return surface().host->readKey();
}

std::string waitKey() {
  Host& host = *surface().host;
  // Once is enough, as the loop below draws nothing; it rechecks because waitForKey may return
  // without a key.
  host.present(surface().frame);
  while (!host.keyWaiting()) host.waitForKey();
  return host.readKey();
}

void pause(double seconds) {
  surface().host->present(surface().frame);
  // Rounds to whole ticks, halves away from zero, so a pause under half a tick becomes 0.
  surface().host->pause(std::round(seconds * ticksPerSecond));
}

std::string dateText() { return surface().host->dateText(); }
