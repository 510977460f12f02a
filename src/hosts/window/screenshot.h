#pragma once

#include "screen/frame.h"

// Saves the frame as quolvane-YYYYMMDD-HHMMSS.png in the current folder, with -2, -3 ... when that
// name is taken, and tells its path on stderr.
void saveScreenshot(const Frame& frame);
