#include "hosts/browser/key_text.h"

#include "screen/cp437.h"

std::optional<std::string> keyText(int pageKey) {
  if (pageKey < 0) return std::string{'\0', static_cast<char>(-pageKey)};
  // Enter, Esc, Backspace and Tab type their control codes, which code page 437 shares with ASCII.
  if (pageKey < 0x20) return std::string(1, static_cast<char>(pageKey));
  const auto code = unicodeToCp437(static_cast<char32_t>(pageKey));
  if (!code) return std::nullopt;
  return std::string(1, static_cast<char>(*code));
}
