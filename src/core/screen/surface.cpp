// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "screen/screen.h"
#include "screen/surface_state.h"

SurfaceState surfaceState;

void attachHost(Host& host) { surfaceState.host = &host; }

const Frame& screenFrame() { return surfaceState.frame; }

const TextShadow& screenText() { return surfaceState.text; }

void openGraphicsScreen() {
  Host* host = surfaceState.host;
  surfaceState = SurfaceState{};
  surfaceState.host = host;
}

void clearScreen() {
  surfaceState.frame.pixels.fill(0);
  surfaceState.text.fill(TextCell{});
  surfaceState.textRow = 1;
  surfaceState.textColumn = 1;
  surfaceState.cursorX = 320;
  surfaceState.cursorY = 240;
}

void setColour(double foreground) { surfaceState.textColour = lowColourBits(foreground); }

void setColour(double foreground, double background) {
  setColour(foreground);
  surfaceState.frame.background = static_cast<std::uint8_t>(lowColourBits(background) | (lowColourBits(background / 16) & 3) << 4);
}
