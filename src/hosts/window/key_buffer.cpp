// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/key_buffer.h"

#include <array>
#include <string_view>
#include <utility>

#include "hosts/common/named_keys.h"
#include "screen/cp437.h"

namespace {

// Keys by position, named as in key scripts; the keypad gives the cursor keys while NumLock is off.
// clang-format off
constexpr std::array<std::pair<SDL_Scancode, std::string_view>, 37> namedKeys{{
    {SDL_SCANCODE_RETURN, "Enter"},  {SDL_SCANCODE_KP_ENTER, "Enter"}, {SDL_SCANCODE_ESCAPE, "Esc"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_UP, "Up"},         {SDL_SCANCODE_DOWN, "Down"},      {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_RIGHT, "Right"},   {SDL_SCANCODE_HOME, "Home"},      {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_PAGEUP, "PgUp"},   {SDL_SCANCODE_PAGEDOWN, "PgDn"},  {SDL_SCANCODE_INSERT, "Ins"},
    {SDL_SCANCODE_DELETE, "Del"},    {SDL_SCANCODE_F1, "F1"},          {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},         {SDL_SCANCODE_F4, "F4"},          {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},         {SDL_SCANCODE_F7, "F7"},          {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},         {SDL_SCANCODE_F10, "F10"},        {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},       {SDL_SCANCODE_KP_8, "Up"},        {SDL_SCANCODE_KP_2, "Down"},
    {SDL_SCANCODE_KP_4, "Left"},     {SDL_SCANCODE_KP_6, "Right"},     {SDL_SCANCODE_KP_7, "Home"},
    {SDL_SCANCODE_KP_1, "End"},      {SDL_SCANCODE_KP_9, "PgUp"},      {SDL_SCANCODE_KP_3, "PgDn"},
    {SDL_SCANCODE_KP_0, "Ins"},      {SDL_SCANCODE_KP_PERIOD, "Del"},
}};
// clang-format on

bool mayCarryText(SDL_Scancode scancode) { return scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD; }

}  // namespace

std::optional<std::string> keyText(const SDL_Keysym& key) {
  // Ctrl with Alt held is AltGr on many layouts, so it is not taken as a control key here.
  const bool control = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
  // Goes by the layout's letter, not the key's position: Ctrl+D gives 'd' - 'a' + 1 = 4.
  if (control && key.sym >= SDLK_a && key.sym <= SDLK_z) return std::string(1, static_cast<char>(key.sym - SDLK_a + 1));
  for (const auto& [scancode, name] : namedKeys) {
    if (key.scancode == scancode) return namedKeyText(name, (key.mod & KMOD_SHIFT) != 0);
  }
  return std::nullopt;
}

void KeyBuffer::press(const SDL_Keysym& key) {
  // held_ has room for one key, so an earlier one is queued first; this also keeps the order
  // typed.
  settle();
  auto text = keyText(key);
  if (!text) return;
  // Keypad Enter lies outside this range, so it is queued at once.
  if (mayCarryText(key.scancode)) {
    held_ = std::move(text);
  } else {
    keys_.push_back(std::move(*text));
  }
}

void KeyBuffer::type(const char* utf8) {
  // With NumLock on, keypad 8 first holds Up; the text "8" then drops it, so that one press does
  // not count as two keys.
  held_.reset();
  typeCharacters(utf8);
}

// However the clipboard's owner ends its lines, each line break is one Enter.
void KeyBuffer::paste(const char* utf8) {
  settle();
  std::string_view text(utf8);
  while (!text.empty()) {
    const std::size_t lineEnd = text.find_first_of("\r\n");
    // Without a further line break, substr takes all the rest and the paste ends here. Invalid
    // UTF-8 ends it too, but keys queued before that stay.
    if (!typeCharacters(text.substr(0, lineEnd)) || lineEnd == std::string_view::npos) return;
    keys_.push_back(*namedKeyText("Enter"));
    // "a\r\n\nb" gives a, Enter, Enter, b: the pair goes as one break, the lone \n as another.
    text.remove_prefix(lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1));
  }
}

bool KeyBuffer::typeCharacters(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    // The loop relies on decodeUtf8 to move position past each character.
    const auto codePoint = decodeUtf8(text, position);
    if (!codePoint) return false;
    if (auto key = characterKeyText(*codePoint)) keys_.push_back(std::move(*key));
  }
  return true;
}

void KeyBuffer::add(std::string key) {
  settle();
  keys_.push_back(std::move(key));
}

void KeyBuffer::settle() {
  if (held_) keys_.push_back(std::move(*held_));
  // A moved-from optional still counts as filled; without the reset the next settle would queue a
  // spent string.
  held_.reset();
}

std::string KeyBuffer::take() {
  // A key still in held_ is not seen here until settle queues it.
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}
