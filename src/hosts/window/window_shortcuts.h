// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <optional>

// Keys that belong to the window and never reach the program.
enum class WindowShortcut { toggleFullscreen, saveScreen, copyText, pasteText };

// Alt+Enter toggles fullscreen; PrintScreen and Ctrl+S save the screen, since many desktops take
// PrintScreen for themselves; Ctrl+C copies the screen's text and Ctrl+V types the clipboard's.
std::optional<WindowShortcut> windowShortcutOf(const SDL_Keysym& key);
