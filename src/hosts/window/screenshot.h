// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "screen/frame.h"
#include "screen/palette.h"

// Saves the frame as quolvane-YYYYMMDD-HHMMSS.png in the current folder, with -2, -3 ... when that
// name is taken, by a symbolic link too: the file is written whole under a name of its own, then
// given the first free name, so it never follows or replaces what is there. Tells its path on stderr,
// or why it could not be saved, and returns the same news in short, for the window's title. The picture
// keeps the frame's indices, in the palette the window shows.
std::string saveScreenshot(const Frame& frame, PaletteName palette);
