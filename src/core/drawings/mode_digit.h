// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mode number without its blank, in the menu's key colour, directly after the menu word "Modus".
struct Screen;

void printModeDigit(Screen& screen, int mode);
