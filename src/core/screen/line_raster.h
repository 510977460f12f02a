// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen/frame.h"
#include "screen/world_window.h"

// A one-pixel line between two pixel positions, clipped to the frame; a non-finite end draws nothing.
void rasterLine(Frame& frame, PixelPoint from, PixelPoint to, int colour);
