// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line run as the program runs it, short of opening a window, and a scratch folder for
// the files it writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "hosts/native/command_line.h"

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The command line as the program runs it, short of opening a window.
inline Outcome run(const std::vector<std::string>& arguments) {
  const CommandLine commandLine = parseCommandLine(arguments);
  if (const auto* exit = std::get_if<CommandLineExit>(&commandLine)) return {exit->status, exit->out, exit->err};
  if (!std::holds_alternative<HeadlessOptions>(commandLine)) return {-1, "", "the window would open"};
  std::ostringstream err;
  const int status = runHeadless(std::get<HeadlessOptions>(commandLine), err);
  return {status, "", err.str()};
}

// A folder of its own for each test, so that a path below it that names nothing surely does not exist.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quolvane-cli-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~Scratch() { std::filesystem::remove_all(folder_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The names of the files in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct CliCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitStatus;
  // Part of the one line on stderr; empty: nothing on stderr.
  std::string errorPart;
  // All of stdout.
  std::string out = "";
};

inline void expectOutcome(const CliCase& test) {
  const Outcome outcome = run(test.arguments);
  EXPECT_EQ(outcome.status, test.exitStatus) << test.name << ": " << outcome.err;
  EXPECT_EQ(outcome.out, test.out) << test.name;
  if (test.errorPart.empty()) {
    EXPECT_EQ(outcome.err, "") << test.name;
    return;
  }
  EXPECT_NE(outcome.err.find(test.errorPart), std::string::npos) << test.name << ": " << outcome.err;
  EXPECT_EQ(outcome.err.rfind("quolvane: ", 0), 0u) << test.name << ": " << outcome.err;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << test.name << ": " << outcome.err;
}
