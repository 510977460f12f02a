// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice on any keys: the first two bytes pick the set, and each byte after them is one key. Whenever
// the screen says "Richtig", the line typed last must be what the tree's steps and the N list take as
// the answer to the question on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "practice/practice_set.h"
#include "practice_oracle.h"
#include "program/practice.h"
#include "program/program.h"
#include "screen/screen.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;
constexpr int headingRow = 3;
constexpr int verdictRow = 10;

std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 0; column < textColumns; ++column) {
    text += static_cast<char>(screen.text[static_cast<std::size_t>((row - 1) * textColumns + column)].character);
  }
  return text;
}

// Feeds the keys, follows the line they type as the answer's line editor does, and checks each
// "Richtig" the screen shows before the next key.
class CheckingHost final : public Host {
 public:
  CheckingHost(const PracticeSet& set, std::string_view keys) : set_(set), keys_(keys.begin(), keys.end()) {}
  void present(const Screen& screen) override { screen_ = &screen; }
  bool keyWaiting() override { return true; }
  std::string readKey() override {
    if (screen_) check(*screen_);
    if (keys_.empty()) return std::string(1, escape);
    const char key = keys_.front();
    keys_.pop_front();
    follow(key);
    return std::string(1, key);
  }
  void waitForKey() override {}
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }

 private:
  void follow(char key) {
    if (key == enter) {
      lastLine_ = line_;
      line_.clear();
    } else if (key == escape) {
      line_.clear();
    } else if (key == backspace) {
      if (!line_.empty()) line_.pop_back();
    } else if (static_cast<unsigned char>(key) >= ' ') {
      line_ += key;
    }
  }

  void check(const Screen& screen) const {
    if (rowText(screen, verdictRow).rfind("Richtig", 0) != 0) return;
    const std::string heading = rowText(screen, headingRow);
    const std::size_t at = heading.find("Frage ");
    if (at == std::string::npos) std::abort();
    const int question = std::atoi(heading.c_str() + at + 6);
    if (!oracle::takes(set_.questions[static_cast<std::size_t>(question - 1)], lastLine_)) std::abort();
  }

  const PracticeSet& set_;
  std::deque<char> keys_;
  const Screen* screen_ = nullptr;
  std::string line_;
  std::string lastLine_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int number = firstSetNumber + (data[0] * 256 + data[1]) % lastSetNumber;
  const PracticeSet set = practiceSet(number);
  const std::string keys =
      std::to_string(number) + '\r' + std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
  CheckingHost host(set, keys);
  Program program(host);
  program.state.triple = baseTriple;
  practise(program);
  return 0;
}
