// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen/frame.h"
#include "screen/world_window.h"

// A circle of a whole number of pixels around a pixel position, clipped to the frame; a non-finite
// centre or radius draws nothing.
void rasterCircle(Frame& frame, PixelPoint centre, double radius, int colour);
