// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line on any arguments (NUL separates them): it chooses a run, or ends with one line
// on stderr and status 2, or with --help or --version on stdout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/common/exit_status.h"
#include "hosts/native/command_line.h"

namespace {

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  return arguments;
}

bool isOneReport(const std::string& err) { return err.rfind("quolvane: ", 0) == 0 && err.find('\n') == err.size() - 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CommandLine commandLine = parseCommandLine(argumentsOf(data, size));
  if (const auto* headless = std::get_if<HeadlessOptions>(&commandLine)) {
    if (headless->scale < 1 || headless->scale > 8 || headless->walkLimit < 1) std::abort();
    if (headless->keys && headless->keysFile) std::abort();
  }
  if (const auto* exit = std::get_if<CommandLineExit>(&commandLine)) {
    const bool usage = exit->status == exitUsage && exit->out.empty() && isOneReport(exit->err);
    const bool told = exit->status == exitDone && !exit->out.empty() && exit->err.empty();
    if (!usage && !told) std::abort();
  }
  return 0;
}
