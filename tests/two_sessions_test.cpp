// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <thread>

#include "program/program.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// Types its keys one at a time whenever the program waits, and folds every frame and text grid it is
// shown into one digest, so that two runs compare frame for frame.
class DigestHost final : public Host {
 public:
  explicit DigestHost(const std::string& keys) {
    for (const char key : keys) keys_.emplace_back(1, key);
  }

  void present(const Screen& screen) override {
    ++frames;
    fold(screen.frame.pixels.data(), screen.frame.pixels.size());
    fold(&screen.frame.background, 1);
    for (const TextCell& cell : screen.text) fold(&cell.character, 1);
  }
  bool keyWaiting() override { return pressed_; }
  std::string readKey() override {
    if (!pressed_) return "";
    pressed_ = false;
    std::string key = keys_.empty() ? "Q" : keys_.front();
    if (!keys_.empty()) keys_.pop_front();
    return key;
  }
  void waitForKey() override { pressed_ = true; }
  void pause(double) override {}
  std::string dateText() override { return "03-05-2024"; }

  std::uint64_t digest = emptyHash;
  int frames = 0;

 private:
  void fold(const std::uint8_t* bytes, std::size_t count) { digest = hashBytes(bytes, count, digest); }

  std::deque<std::string> keys_;
  bool pressed_ = false;
};

struct RunDigest {
  std::uint64_t digest;
  int frames;
};

RunDigest runAlone(const std::string& keys) {
  DigestHost host(keys);
  Program{host}.run();
  return {host.digest, host.frames};
}

// Every mode, the help page, an entry and walks with fills, so that both programs draw, fill and print
// at the same time for a while.
const std::string firstKeys = "B1SAD2SAD3SADTB4SAD5AN19,6\r\r1SSSSSS3AAAAAA5M";
const std::string secondKeys = "5SSS4DDD3AAA2BRR1TSSSSSS4DDDDDD2MM";

TEST(TwoSessions, OneInEachOfTwoThreadsGiveTheFramesOfTwoSeparateRuns) {
  const RunDigest firstAlone = runAlone(firstKeys);
  const RunDigest secondAlone = runAlone(secondKeys);
  RunDigest first{};
  RunDigest second{};
  std::thread firstThread([&first] { first = runAlone(firstKeys); });
  std::thread secondThread([&second] { second = runAlone(secondKeys); });
  firstThread.join();
  secondThread.join();
  EXPECT_GT(firstAlone.frames, 100);
  EXPECT_EQ(first.frames, firstAlone.frames);
  EXPECT_EQ(first.digest, firstAlone.digest);
  EXPECT_EQ(second.frames, secondAlone.frames);
  EXPECT_EQ(second.digest, secondAlone.digest);
}

}  // namespace
