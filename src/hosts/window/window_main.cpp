// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program: quolvane starts it for a run with a window, so that a headless run never
// loads SDL and the libraries behind it.
#include <iostream>
#include <string>
#include <vector>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/native/command_line.h"
#include "hosts/window/window_run.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* options = std::get_if<WindowOptions>(&commandLine)) return runWindow(*options);
  report(std::cerr, "quolvane-window opens the window of a quolvane command line; run quolvane instead");
  return exitUsage;
}
