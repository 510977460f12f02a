// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/window/key_buffer.h"

namespace {

// Checks how SDL key presses, typed text and pasted text become the strings a program reads as
// keys. keyText maps a single press to its string, or to none where a character would arrive as
// text instead; KeyBuffer queues what press, type and paste give, in order. The tests build
// presses with keysym and extended keys with scan, then read the queue through drain and compare
// it whole.
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// The braces build the string from its two characters, so the leading NUL counts; made from a C
// string, it would end there and be empty.
std::string scan(unsigned char code) { return std::string{'\0', static_cast<char>(code)}; }

// Settles before the first look at the queue, so that a keypad press still waiting for its text
// can count.
std::vector<std::string> drain(KeyBuffer& buffer) {
  buffer.settle();
  std::vector<std::string> keys;
  while (!buffer.empty()) keys.push_back(buffer.take());
  return keys;
}

struct KeyCase {
  const char* name;
  SDL_Keysym key;
  // Holds nullopt where the press gives no key by itself, which differs from an empty string.
  std::optional<std::string> text;
};

TEST(KeyText, KeysWithoutCharacterGiveScanCodesControlKeysTheirCodes) {
  // Shift+F1 to Shift+F10 run from 0x54 to 0x5D, so F7 gives 0x54 + 6 = 0x5A, the code of Z, and
  // only the leading NUL tells them apart. Ctrl with a letter gives its place in the alphabet,
  // from sym and not from scancode: A is 1, Z is 26 or 0x1A.
  const KeyCase cases[] = {
      {"Up", keysym(SDL_SCANCODE_UP), scan(0x48)},
      {"Down", keysym(SDL_SCANCODE_DOWN), scan(0x50)},
      {"Left", keysym(SDL_SCANCODE_LEFT), scan(0x4B)},
      {"Right", keysym(SDL_SCANCODE_RIGHT), scan(0x4D)},
      {"Home", keysym(SDL_SCANCODE_HOME), scan(0x47)},
      {"End", keysym(SDL_SCANCODE_END), scan(0x4F)},
      {"PgUp", keysym(SDL_SCANCODE_PAGEUP), scan(0x49)},
      {"PgDn", keysym(SDL_SCANCODE_PAGEDOWN), scan(0x51)},
      {"Ins", keysym(SDL_SCANCODE_INSERT), scan(0x52)},
      {"Del", keysym(SDL_SCANCODE_DELETE), scan(0x53)},
      {"F1", keysym(SDL_SCANCODE_F1), scan(0x3B)},
      {"F10", keysym(SDL_SCANCODE_F10), scan(0x44)},
      {"F11", keysym(SDL_SCANCODE_F11), scan(0x85)},
      {"F12", keysym(SDL_SCANCODE_F12), scan(0x86)},
      {"Shift+F1", keysym(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT), scan(0x54)},
      {"Shift+F7 reads as Z", keysym(SDL_SCANCODE_F7, SDLK_F7, KMOD_RSHIFT), scan(0x5A)},
      {"Shift+F10", keysym(SDL_SCANCODE_F10, SDLK_F10, KMOD_LSHIFT), scan(0x5D)},
      {"Shift+F11 is F11", keysym(SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT), scan(0x85)},
      {"Shift+PgUp is PgUp", keysym(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_LSHIFT), scan(0x49)},
      {"keypad 7 is Home", keysym(SDL_SCANCODE_KP_7, SDLK_KP_7), scan(0x47)},
      {"keypad 3 is PgDn", keysym(SDL_SCANCODE_KP_3, SDLK_KP_3), scan(0x51)},
      {"keypad . is Del", keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), scan(0x53)},
      {"keypad 5 has none", keysym(SDL_SCANCODE_KP_5, SDLK_KP_5), std::nullopt},
      {"Enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), "\r"},
      {"keypad Enter", keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "\r"},
      {"Esc", keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "\x1b"},
      {"Backspace", keysym(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), "\b"},
      {"Tab", keysym(SDL_SCANCODE_TAB, SDLK_TAB), "\t"},
      {"Ctrl+A", keysym(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), "\x01"},
      {"Ctrl+Z", keysym(SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL), "\x1a"},
      {"Ctrl+letter follows the layout", keysym(SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL), "\x01"},
      {"AltGr (Ctrl+Alt) types text", keysym(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT), std::nullopt},
      {"a letter comes as text", keysym(SDL_SCANCODE_A, SDLK_a), std::nullopt},
      {"Shift alone", keysym(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), std::nullopt},
  };
  for (const auto& keyCase : cases) EXPECT_EQ(keyText(keyCase.key), keyCase.text) << keyCase.name;
}

TEST(KeyBuffer, KeepsKeysInTheOrderTyped) {
  KeyBuffer buffer;
  buffer.type("a");
  // Adds no key: the letter has already come through type, and counting the press too would double
  // it.
  buffer.press(keysym(SDL_SCANCODE_A, SDLK_a));
  buffer.press(keysym(SDL_SCANCODE_UP));
  buffer.type("Sd");
  buffer.press(keysym(SDL_SCANCODE_RETURN, SDLK_RETURN));
  EXPECT_EQ(drain(buffer), (std::vector<std::string>{"a", scan(0x48), "S", "d", "\r"}));
  // Taking from an empty buffer gives an empty string, which no key in the list above equals.
  EXPECT_EQ(buffer.take(), "");
}

TEST(KeyBuffer, TurnsTextIntoCodePage437AndDropsWhatItLacks) {
  KeyBuffer buffer;
  buffer.type("\xC3\xA4\xE2\x82\xAC\xC3\x9F\xCE\xB1");  // ä € ß α
  EXPECT_EQ(drain(buffer), (std::vector<std::string>{"\x84", "\xE1", "\xE0"}));
}

TEST(KeyBuffer, PastesEachLineBreakAsEnter) {
  // CR LF gives a single Enter, yet two LFs in a row give two, so empty lines survive a paste.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"N65\n4\n", {"N", "6", "5", "\r", "4", "\r"}},
      {"N65\r\n4\r\n", {"N", "6", "5", "\r", "4", "\r"}},
      {"5\r3", {"5", "\r", "3"}},
      {"\n\n", {"\r", "\r"}},
      {"4\xE2\x82\xAC,1\n", {"4", ",", "1", "\r"}},
      // Past text that is no UTF-8 nothing is typed, not even its line breaks.
      {"1\xFF\n2", {"1"}},
  };
  for (const auto& [pasted, keys] : cases) {
    KeyBuffer buffer;
    buffer.paste(pasted);
    EXPECT_EQ(drain(buffer), keys) << pasted;
  }
}

// With NumLock on, a keypad key's digit follows as text and is the only key it gives.
TEST(KeyBuffer, KeypadKeyGivesItsTextWhenTextFollowsElseItsScanCode) {
  KeyBuffer buffer;
  buffer.press(keysym(SDL_SCANCODE_KP_8, SDLK_KP_8));
  buffer.type("8");
  // No text follows this press before the next one, so it counts as Up, 0x48, and stays ahead of
  // keypad 2, which gives Down, 0x50.
  buffer.press(keysym(SDL_SCANCODE_KP_8, SDLK_KP_8));
  buffer.press(keysym(SDL_SCANCODE_KP_2, SDLK_KP_2));
  EXPECT_EQ(drain(buffer), (std::vector<std::string>{"8", scan(0x48), scan(0x50)}));
}

}  // namespace
