// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/native/command_line.h"
#include "pages/shown_page.h"
#include "program/program_state.h"
#include "screen/frame.h"

// The run that `quolvane --headless ...` asks for; returns the exit status.
int runHeadless(const HeadlessOptions& options, std::ostream& err);

struct HeadlessResult {
  int exitStatus = 0;
  Frame frame;
  TextShadow text;
  std::vector<std::string> textLines;
  std::string errors;
  // The program's state at the end of the run.
  ProgramState state;
  ShownPage shown;
};

// Runs the whole program in this process on a key script, for tests. `date` is YYYY-MM-DD.
HeadlessResult runKeyScript(std::string_view script, std::string_view date = "2024-03-05", double walkLimit = 100000);
