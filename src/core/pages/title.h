// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

void showTitle(std::string_view title, double shadowColour, double bodyColour, double faceColour);
