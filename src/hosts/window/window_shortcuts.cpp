// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_shortcuts.h"

std::optional<WindowShortcut> windowShortcutOf(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  // Ctrl+Alt is AltGr on many layouts, which types characters.
  const bool control = (key.mod & KMOD_CTRL) != 0 && !alt;
  if (key.scancode == SDL_SCANCODE_RETURN && alt) return WindowShortcut::toggleFullscreen;
  if (key.scancode == SDL_SCANCODE_PRINTSCREEN) return WindowShortcut::saveScreen;
  if (!control) return std::nullopt;
  // By the letter of the layout, as the program's Ctrl+letter keys go.
  switch (key.sym) {
    case SDLK_s: return WindowShortcut::saveScreen;
    case SDLK_c: return WindowShortcut::copyText;
    case SDLK_v: return WindowShortcut::pasteText;
    default: return std::nullopt;
  }
}
