// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/key_script.h"

#include "hosts/common/named_keys.h"
#include "screen/cp437.h"

namespace {

// More than any key's name; a longer one is shown cut to this.
constexpr std::size_t longestShownName = 40;

bool isLineEnd(char32_t codePoint) { return codePoint == '\n' || codePoint == '\r'; }

}  // namespace

std::optional<ScriptKey> KeyScriptReader::next() {
  // keyFor also gives nothing for a bracket, newline or tab, so only error_ tells a skipped
  // character from a mistake. Once set, error_ stays, and every later call returns nothing.
  while (!error_) {
    const auto codePoint = nextCodePoint();
    if (!codePoint) {
      endOfScript();
      return std::nullopt;
    }
    if (auto key = keyFor(*codePoint)) return key;
  }
  return std::nullopt;
}

std::optional<char32_t> KeyScriptReader::nextCodePoint() {
  // A UTF-8 sequence is at most four bytes.
  const std::string_view bytes = bytes_.ahead(4);
  if (error_) return std::nullopt;
  std::size_t length = 0;
  const auto codePoint = bytes.empty() ? std::nullopt : decodeUtf8(bytes, length);
  if (!codePoint) {
    // A read that failed ends the bytes, perhaps within a sequence.
    if (!bytes_.failure().empty()) {
      error_ = ScriptError{.message = bytes_.failure()};
    } else if (!bytes.empty()) {
      // offset_ has not moved yet, so it names the first byte of the bad sequence: 3 after "aé",
      // which takes three bytes.
      fail({"invalid UTF-8 at byte offset " + std::to_string(offset_) + " of the script",
            ScriptFault::invalidUtf8,
            {},
            offset_});
    }
    return std::nullopt;
  }
  // Copied because the view points into the buffer of bytes_, which a later refill overwrites;
  // namedKey builds its name from this copy.
  sequence_.assign(bytes.substr(0, length));
  bytes_.consume(length);
  offset_ += length;
  ++character_;
  return codePoint;
}

std::optional<ScriptKey> KeyScriptReader::keyFor(char32_t codePoint) {
  if (isLineEnd(codePoint) || codePoint == '\t') return std::nullopt;
  if (codePoint == '[') {
    if (inGroup_) return failAt(ScriptFault::groupInGroup, "[ inside a group", character_);
    // groups_ is still 0 only before the first key or bracket, so "[ab]c" sets this and "a[bc]"
    // doesn't.
    startsWithGroup_ = startsWithGroup_ || groups_ == 0;
    inGroup_ = true;
    groupStart_ = character_;
    // The number is taken at the bracket and press leaves it alone until ], so "a[bc]d" gives the
    // groups 1, 2, 2 and 3.
    ++groups_;
    return std::nullopt;
  }
  if (codePoint == ']') {
    if (!inGroup_) return failAt(ScriptFault::groupNotOpened, "] without [", character_);
    inGroup_ = false;
    return std::nullopt;
  }
  if (codePoint == '<') return namedKey();
  auto key = characterKeyText(codePoint);
  if (!key) {
    const std::string name = codePointName(codePoint);
    return failAt(ScriptFault::outsideCodePage, name + " is outside code page 437", character_, name);
  }
  return press(std::move(*key));
}

// The name up to '>' on the same line; only its first characters are kept, which is all a message shows.
std::optional<ScriptKey> KeyScriptReader::namedKey() {
  // The < is already counted, so this is its own position, which both errors below report.
  const std::uint64_t start = character_;
  std::string name;
  std::size_t length = 0;
  for (;;) {
    const auto codePoint = nextCodePoint();
    // Comes before the test for the end: nextCodePoint returns nothing in both cases, and failAt
    // would replace the error already held.
    if (error_) return std::nullopt;
    if (!codePoint || isLineEnd(*codePoint)) return failAt(ScriptFault::nameNotClosed, "unclosed <", start, name);
    if (*codePoint == '>') break;
    // Counts characters and adds whole sequences, so the cut never splits one. Past the limit only
    // the count grows, however long the name.
    if (++length <= longestShownName) name += sequence_;
  }
  const auto key = length <= longestShownName ? namedKeyText(name) : std::nullopt;
  if (!key) {
    const std::string shown = name + (length > longestShownName ? "..." : "");
    return failAt(ScriptFault::unknownName, "unknown key name <" + shown + ">", start, shown);
  }
  return press(*key);
}

void KeyScriptReader::endOfScript() {
  if (error_) return;
  if (inGroup_) failAt(ScriptFault::groupNotClosed, "unclosed [", groupStart_);
}

void KeyScriptReader::fail(ScriptError error) { error_.emplace(std::move(error)); }

std::nullopt_t KeyScriptReader::failAt(ScriptFault fault, const std::string& what, std::uint64_t character,
                                       const std::string& subject) {
  fail({what + " at script character " + std::to_string(character), fault, subject, character});
  return std::nullopt;
}

// Numbers start at 1, so no key has group 0, the value pressedGroup_ of ScriptTyping starts with.
ScriptKey KeyScriptReader::press(std::string text) {
  if (!inGroup_) ++groups_;
  return {std::move(text), groups_};
}
