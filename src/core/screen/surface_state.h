// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen/frame.h"
#include "screen/host.h"

// The surface's own state, shared by the files of this folder only.
struct WorldWindow {
  bool active = false;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
};

struct SurfaceState {
  Frame frame;
  TextShadow text;
  int textRow = 1;
  int textColumn = 1;
  int textColour = 15;
  // The graphics cursor in pixels, unclipped; it may stand anywhere, even at a non-finite value.
  double cursorX = 320;
  double cursorY = 240;
  int drawingScale = 4;
  int drawingColour = 15;
  WorldWindow window;
  Host* host = nullptr;
};

// Inline, for the raster and text loops that reach it at every stroke and character.
extern SurfaceState surfaceState;
inline SurfaceState& surface() { return surfaceState; }

inline int lowColourBits(double colour) {
  return colour == colour && colour > -1e9 && colour < 1e9 ? static_cast<int>(static_cast<long long>(colour) & 15) : 15;
}
