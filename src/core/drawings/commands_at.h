// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct Screen;

// Puts the graphics cursor on a world point by setting that pixel to colour 0, then runs the command
// string from there: the axis crosses and markers are drawn in pixels around a world point.
void drawCommandsAt(Screen& screen, double x, double y, std::string_view commands);
