// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher, the program quolvane: a headless run in this process, or the window program in its place.
#include <iostream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "hosts/native/command_line.h"
#include "launcher/start_window.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* options = std::get_if<HeadlessOptions>(&commandLine)) return runHeadless(*options, std::cerr);
  if (std::holds_alternative<WindowOptions>(commandLine)) return startWindow(argv);
  const auto& exit = std::get<CommandLineExit>(commandLine);
  std::cout << exit.out;
  std::cerr << exit.err;
  return exit.status;
}
