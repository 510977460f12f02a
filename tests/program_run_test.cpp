// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "program/program.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// Types its keys one at each key wait, as a person does. Once they are read it either stops the
// program, keeping Esc waiting from then on as Host::stopped asks, or leaves the end to a Q of its keys.
class PacedHost final : public TestHost {
 public:
  PacedHost(const std::string& script, bool stopsAfterThem) : stops_(stopsAfterThem) {
    for (const char key : script) keys.emplace_back(1, key);
  }

  bool keyWaiting() override { return pressed_ || stopping(); }
  std::string readKey() override {
    if (pressed_) {
      pressed_ = false;
      return TestHost::readKey();
    }
    if (!stopping()) return "";
    // A loop that does not honour the stop still ends, at Q.
    return ++escapesRead > 3 ? "Q" : "\x1b";
  }
  void waitForKey() override {
    if (!keys.empty()) pressed_ = true;
    else if (!stops_) TestHost::waitForKey();
  }
  bool stopped() override { return stopping(); }

  int escapesRead = 0;

 private:
  bool stopping() const { return stops_ && keys.empty() && !pressed_; }

  bool stops_;
  bool pressed_ = false;
};

TEST(ProgramRun, AStopEndsTheProgramWhereverItWaits) {
  struct StopCase {
    const char* name;
    std::string keys;
  };
  const StopCase cases[] = {
      {"before the first key", ""},
      {"at the command's key", "SA"},
      {"on the help page", "T"},
      {"inside the m,n entry", "N19,"},
      {"at the triple's question", "N3,2\r"},
      // 999,999 A steps out from the base: a million passes walk back unless the stop stops them.
      {"during a long walk", "N2000001,2000002000000,2000002000001\r\r"},
  };
  for (const StopCase& test : cases) {
    SCOPED_TRACE(test.name);
    PacedHost host(test.keys, true);
    Program program(host);
    program.run();
    EXPECT_LE(host.escapesRead, 3) << "the stop was not honoured at once";
    EXPECT_LT(host.frames.size(), 100u) << "the walk went on";
    EXPECT_EQ(rowText(program.screen.text, 29).find("Ende"), std::string::npos) << "Q's words were written";
  }
}

TEST(ProgramRun, AStartAfterTheTitleLeavesTheScreenAsTheTitleDoes) {
  for (const std::string script : {"", "S5B", "T2N19,6\r\r", "3DD4C"}) {
    SCOPED_TRACE(script);
    PacedHost titled(script + "Q", false);
    Program(titled).run();
    PacedHost untitled(script + "Q", false);
    Program(untitled).run(Program::Start::afterTitle);

    EXPECT_TRUE(untitled.pauses.empty()) << "the title was shown";
    // The title's own two frames, shown before each of its pauses.
    ASSERT_EQ(titled.frames.size(), untitled.frames.size() + 2);
    for (std::size_t i = 0; i < untitled.frames.size(); ++i) {
      ASSERT_EQ(untitled.frames[i].pixels, titled.frames[i + 2].pixels) << "frame " << i;
      ASSERT_EQ(untitled.frames[i].background, titled.frames[i + 2].background) << "frame " << i;
    }
  }
}

}  // namespace
