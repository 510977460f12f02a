// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>

#include "hosts/window/window_shortcuts.h"

namespace {

// The symbol has no default here because a case may need it to differ from the scancode, as when
// the key at J types "c".
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// An empty shortcut means that the window leaves the key to the program.
struct ShortcutCase {
  const char* name;
  SDL_Keysym key;
  std::optional<WindowShortcut> shortcut;
};

TEST(WindowShortcut, TakesItsKeysAndLeavesTheRestToTheProgram) {
  // Enter is taken only with Alt, and S, C and V only with Ctrl and without Alt, since AltGr
  // arrives as Ctrl+Alt and must still type. Shift does not stop Ctrl+C. Ctrl+A stays free because
  // the program reads it as a control code.
  const ShortcutCase cases[] = {
      {"Alt+Enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), WindowShortcut::toggleFullscreen},
      {"Enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), std::nullopt},
      {"PrintScreen", keysym(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN), WindowShortcut::saveScreen},
      {"Ctrl+S", keysym(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL), WindowShortcut::saveScreen},
      {"Ctrl+C", keysym(SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL), WindowShortcut::copyText},
      {"Ctrl+Shift+C", keysym(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), WindowShortcut::copyText},
      {"Ctrl+V", keysym(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL), WindowShortcut::pasteText},
      {"Ctrl+letter follows the layout", keysym(SDL_SCANCODE_J, SDLK_c, KMOD_LCTRL), WindowShortcut::copyText},
      {"AltGr (Ctrl+Alt) types text", keysym(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL | KMOD_RALT), std::nullopt},
      {"other Ctrl+letters reach the program", keysym(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), std::nullopt},
      {"a plain s", keysym(SDL_SCANCODE_S, SDLK_s), std::nullopt},
  };
  for (const auto& shortcutCase : cases) {
    // The name identifies the failing case, and EXPECT lets the remaining ones run.
    EXPECT_EQ(windowShortcutOf(shortcutCase.key), shortcutCase.shortcut) << shortcutCase.name;
  }
}

}  // namespace
