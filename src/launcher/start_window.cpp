// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "launcher/start_window.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"

// The window program is found from the running program's own file, never through PATH, so the
// installed pair always belongs together.
int startWindow(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path program = (self.parent_path() / QUOLVANE_WINDOW_PROGRAM).lexically_normal();
  if (!error) execv(program.c_str(), argv);
  const std::string reason =
      error ? "/proc/self/exe: " + error.message() : program.string() + ": " + std::strerror(errno);
  report(std::cerr, "cannot start the window program (" + reason + "); reinstall quolvane, or run quolvane --headless");
  return exitNoWindowProgram;
}
