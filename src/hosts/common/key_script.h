#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Keys that are pressed together; a bracketed group at the start is typed during the title.
struct KeyGroup {
  std::vector<std::string> keys;
  bool bracketed = false;
};

struct ScriptError {
  std::string message;
};

// A UTF-8 key script: each character one key, <Name> a named key, [..] keys pressed together.
std::variant<std::vector<KeyGroup>, ScriptError> parseKeyScript(std::string_view script);
