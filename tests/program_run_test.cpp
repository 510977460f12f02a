// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/key_script.h"
#include "hosts/common/script_bytes.h"
#include "hosts/common/text_lines.h"
#include "hosts/headless/headless_host.h"
#include "program/program.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// Types its keys one at each key wait, as a person does, and leaves the end to a Q of its keys.
class PacedHost final : public TestHost {
 public:
  explicit PacedHost(const std::string& script) {
    for (const char key : script) keys.emplace_back(1, key);
  }

  bool keyWaiting() override { return pressed_; }
  std::string readKey() override {
    if (!pressed_) return "";
    pressed_ = false;
    return TestHost::readKey();
  }
  void waitForKey() override {
    if (!keys.empty())
      pressed_ = true;
    else
      TestHost::waitForKey();
  }

 private:
  bool pressed_ = false;
};

// A row of the table of waits where a host may stop the program, which every host's tests run.
struct StoppedWait {
  std::string name;
  std::string script;
};

std::vector<StoppedWait> stoppedWaits() {
  std::ifstream table(QUOLVANE_STOPPED_WAITS);
  std::vector<StoppedWait> rows;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    StoppedWait& row = rows.emplace_back();
    words >> row.name;
    for (std::string step; words >> step;) {
      if (step != "busy") row.script += step;
    }
  }
  return rows;
}

// Passes every call on to the headless host, and notes the last frame shown and any call the program
// makes once the host has stopped it.
class WatchedHost final : public Host {
 public:
  explicit WatchedHost(HeadlessHost& host) : host_(host) {}

  void present(const Screen& screen) override {
    noteCall();
    shown = ShownPicture{screen.frame, screen.text};
    host_.present(screen);
  }
  bool keyWaiting() override {
    noteCall();
    return host_.keyWaiting();
  }
  std::string readKey() override {
    noteCall();
    return host_.readKey();
  }
  void waitForKey() override {
    noteCall();
    host_.waitForKey();
  }
  void pause(double ticks) override {
    noteCall();
    host_.pause(ticks);
  }
  std::string dateText() override { return host_.dateText(); }
  bool stopped() override { return host_.stopped(); }

  std::optional<ShownPicture> shown;
  int callsAfterTheStop = 0;

 private:
  void noteCall() { callsAfterTheStop += host_.stopped(); }

  HeadlessHost& host_;
};

// The headless host stops each row where its script ends, and the long walk at its tenth poll without a key.
TEST(ProgramRun, AStopEndsTheProgramWhereverItWaitsAndKeepsItsFrame) {
  const std::vector<StoppedWait> rows = stoppedWaits();
  ASSERT_FALSE(rows.empty()) << "no table of stopped waits at " QUOLVANE_STOPPED_WAITS;
  for (const StoppedWait& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptBytes bytes(row.script);
    KeyScriptReader reader(bytes);
    HeadlessHost headless(reader, "03-05-2024", 10, std::nullopt);
    WatchedHost host(headless);
    Program program(host);
    program.run();
    ASSERT_TRUE(headless.stopped()) << "the program ended by itself";
    EXPECT_EQ(host.callsAfterTheStop, 0) << "the program went on asking the host";
    ASSERT_TRUE(headless.stoppedPicture() && host.shown);
    EXPECT_EQ(headless.stoppedPicture()->frame.pixels, host.shown->frame.pixels) << "not the frame of the wait";
    EXPECT_EQ(frameTextLines(headless.stoppedPicture()->text), frameTextLines(host.shown->text));
  }
}

TEST(ProgramRun, AStartAfterTheTitleLeavesTheScreenAsTheTitleDoes) {
  for (const std::string script : {"", "S5B", "T2N19,6\r\r", "3DD4C"}) {
    SCOPED_TRACE(script);
    PacedHost titled(script + "Q");
    Program(titled).run();
    PacedHost untitled(script + "Q");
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
