// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>

// The key text of a key without a character, or of a control key: NUL + scan code, Enter 13, Esc 27,
// Backspace 8, Tab 9, Ctrl+letter 1 to 26. Nothing for a key whose character comes as text input.
std::optional<std::string> keyText(const SDL_Keysym& key);

// Key texts in the order typed. A keypad key is held back until the events at hand are read: with
// NumLock on, its digit follows as text input and replaces it.
class KeyBuffer {
 public:
  void press(const SDL_Keysym& key);
  // Text input in UTF-8; each character in code page 437 is one key, the others are dropped.
  void type(const char* utf8);
  // The clipboard's text, typed as text input is, with each line break as Enter.
  void paste(const char* utf8);
  // A key that comes from elsewhere than the keyboard, such as a click on the menu bar.
  void add(std::string key);
  // The events at hand are read: a key held back counts now.
  void settle();

  bool empty() const { return keys_.empty(); }
  // The oldest key, or empty when none waits.
  std::string take();

 private:
  // False where the text is no valid UTF-8, at which the rest is dropped.
  bool typeCharacters(std::string_view text);

  std::deque<std::string> keys_;
  std::optional<std::string> held_;
};
