// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// Gives the window the program's icon: the title's first letter.
void setWindowIcon(SDL_Window* window);
