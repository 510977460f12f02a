// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct Screen;
class Host;

// Draws the title large in the stroke font, with the credit line and the date's month and year, on dark
// blue from then on, and pauses two seconds.
void showTitle(Screen& screen, Host& host, std::string_view title, int shadowColour, int bodyColour,
               int faceColour);
