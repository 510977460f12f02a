// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct Screen;
class Host;

// Draws the title large in the stroke font, with the credit line and the month and year of `date`
// (mm-dd-yyyy), on dark blue from then on, and shows nothing yet.
void drawTitle(Screen& screen, std::string_view date, std::string_view title, int shadowColour, int bodyColour,
               int faceColour);

// Draws the title with today's date and shows it for two seconds.
void showTitle(Screen& screen, Host& host, std::string_view title, int shadowColour, int bodyColour, int faceColour);
