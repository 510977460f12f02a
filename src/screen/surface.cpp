/*
 * Keeps the one SurfaceState that drawing and text routines reach through surface(). Opening the
 * screen replaces everything in it but the host, while clearing leaves the colours as they were.
 */
#include <cmath>

#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {
SurfaceState state;
}

SurfaceState& surface() { return state; }

void attachHost(Host& host) { state.host = &host; }

const Frame& screenFrame() { return state.frame; }

const TextShadow& screenText() { return state.text; }

void openGraphicsScreen() {
  // Saved first, because the assignment below resets the whole state, the attached host included.
  Host* host = state.host;
  state = SurfaceState{};
  state.host = host;
}

void clearScreen() {
  state.frame.pixels.fill(0);
  state.text.fill(TextCell{});
  state.textRow = 1;
  state.textColumn = 1;
  state.cursorX = 320;
  state.cursorY = 240;
}

void setColour(double foreground) { state.textColour = lowColourBits(foreground); }

void setColour(double foreground, double background) {
  setColour(foreground);
  state.frame.background = static_cast<std::uint8_t>(lowColourBits(background) | (lowColourBits(background / 16) & 3) << 4);
}
