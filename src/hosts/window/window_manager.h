// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// Whether a window manager takes the window to fullscreen when asked. An X display without one
// leaves the window as it is, while SDL believes it covers the display.
bool windowManagerDoesFullscreen(SDL_Window* window);
