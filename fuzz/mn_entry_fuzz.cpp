// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The N key's entry on any keys, typed into a screen of its own: each byte is one key, and Enter,
// Enter and then Esc follow the input, so that every line is read. Whatever the entry takes is a
// primitive triple; a path is taken as the triple its letters reach; a line of numbers that lost a
// character to the full room is never read; and the entry writes nothing above row 28, so the
// screen never scrolls.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "pages/shown_page.h"
#include "platform/host.h"
#include "program/triple_entry.h"
#include "screen/screen.h"
#include "triples/tree_path.h"
#include "triples/typed_number.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;
constexpr std::size_t room = 127;

class InputHost final : public Host {
 public:
  explicit InputHost(std::string_view input) : keys_(input.begin(), input.end()) {
    keys_.push_back(enter);
    keys_.push_back(enter);
  }
  void present(const Screen&) override {}
  bool keyWaiting() override { return true; }
  std::string readKey() override {
    if (keys_.empty()) return std::string(1, escape);
    const char key = keys_.front();
    keys_.pop_front();
    return std::string(1, key);
  }
  void waitForKey() override {}
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }

 private:
  std::deque<char> keys_;
};

// The first line as the entry holds it: nothing when Esc ends it first. A line that starts with a
// letter, after any blanks, is a path of any length; one of numbers has the room, past which a
// character is refused until one is taken back.
struct TypedLine {
  std::string text;
  bool cut = false;
};

bool startsPath(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first != std::string::npos && std::isalpha(static_cast<unsigned char>(text[first]));
}

std::optional<TypedLine> firstLine(std::string_view input) {
  TypedLine line;
  for (const char key : input) {
    if (key == enter) return line;
    if (key == escape) return std::nullopt;
    if (key == backspace && !line.text.empty()) {
      line.text.pop_back();
      line.cut = false;
    } else if (static_cast<unsigned char>(key) >= ' ') {
      if (line.text.size() < room || startsPath(line.text + key)) {
        line.text += key;
      } else {
        line.cut = true;
      }
    }
  }
  return line;
}

// The letters of a path, upper-cased, with the blanks around them taken off; nothing for anything else.
std::optional<std::string> pathLetters(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  std::string letters = text.substr(first, text.find_last_not_of(' ') - first + 1);
  for (char& letter : letters) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter != 'A' && letter != 'S' && letter != 'D') return std::nullopt;
  }
  return letters;
}

bool isPrimitiveTriple(const Triple& t) {
  return t.a > 0 && t.a <= t.b && t.a * t.a + t.b * t.b == t.c * t.c && boost::multiprecision::gcd(t.a, t.b) == 1;
}

bool rowsAboveUnchanged(const Screen& screen, const TextShadow& before) {
  for (std::size_t cell = 0; cell < 27 * textColumns; ++cell) {
    if (screen.text[cell].written != before[cell].written || screen.text[cell].character != before[cell].character) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Screen screen;
  setTextCursor(screen, 1, 1);
  printText(screen, "Modus1");
  const TextShadow before = screen.text;
  InputHost host(input);
  ShownPage shown;
  const auto entered = enterTriple(screen, host, shown);
  const auto line = firstLine(input);
  // One number shows the page of its triples in place of the drawing; every other entry keeps to its rows.
  const bool listed = line && oneNumberOf(line->text);
  if (!listed && !rowsAboveUnchanged(screen, before)) std::abort();
  if (!entered) return 0;
  if (!isPrimitiveTriple(entered->triple)) std::abort();
  if (!line) return 0;
  if (const auto letters = pathLetters(line->text)) {
    if (treePath(entered->triple, letters->size()) != *letters) std::abort();
  } else if (line->cut) {
    std::abort();
  }
  return 0;
}
