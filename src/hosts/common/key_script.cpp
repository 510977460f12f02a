#include "hosts/common/key_script.h"

#include <cstdio>
#include <optional>

#include "hosts/common/named_keys.h"
#include "screen/cp437.h"

namespace {

std::string codePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

class ScriptReader {
 public:
  explicit ScriptReader(std::string_view script) : script_(script) {}

  std::variant<std::vector<KeyGroup>, ScriptError> read() {
    while (!failed() && position_ < script_.size()) readItem();
    if (failed()) return ScriptError{error_};
    if (inGroup_) return ScriptError{"unclosed [ at script character " + std::to_string(groupStart_)};
    return groups_;
  }

 private:
  bool failed() const { return !error_.empty(); }

  void fail(const std::string& message) { error_ = message + " at script character " + std::to_string(character_); }

  void readItem() {
    const std::size_t offset = position_;
    const auto codePoint = decodeUtf8(script_, position_);
    ++character_;
    if (!codePoint) {
      error_ = "invalid UTF-8 at byte offset " + std::to_string(offset) + " of the script";
      return;
    }
    if (*codePoint == '\n' || *codePoint == '\r' || *codePoint == '\t') return;
    if (*codePoint == '[') return openGroup();
    if (*codePoint == ']') return closeGroup();
    if (*codePoint == '<') return readNamedKey();
    auto key = characterKeyText(*codePoint);
    if (!key) return fail(codePointName(*codePoint) + " is outside code page 437");
    press(std::move(*key));
  }

  void openGroup() {
    if (inGroup_) return fail("[ inside a group");
    inGroup_ = true;
    groupStart_ = character_;
    groups_.push_back({{}, true});
  }

  void closeGroup() {
    if (!inGroup_) return fail("] without [");
    inGroup_ = false;
  }

  void readNamedKey() {
    const std::size_t start = character_;
    const std::size_t close = script_.find('>', position_);
    if (close == std::string_view::npos) {
      error_ = "unclosed < at script character " + std::to_string(start);
      return;
    }
    const std::string_view name = script_.substr(position_, close - position_);
    character_ += name.size() + 1;
    position_ = close + 1;
    const auto key = namedKeyText(name);
    if (!key) {
      error_ = "unknown key name <" + std::string(name) + "> at script character " + std::to_string(start);
      return;
    }
    press(*key);
  }

  void press(std::string key) {
    if (!inGroup_) groups_.push_back({});
    groups_.back().keys.push_back(std::move(key));
  }

  std::string_view script_;
  std::size_t position_ = 0;
  std::size_t character_ = 0;
  bool inGroup_ = false;
  std::size_t groupStart_ = 0;
  std::vector<KeyGroup> groups_;
  std::string error_;
};

}  // namespace

std::variant<std::vector<KeyGroup>, ScriptError> parseKeyScript(std::string_view script) {
  return ScriptReader(script).read();
}
