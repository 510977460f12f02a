#include "hosts/window/window_run.h"

#include <iostream>
#include <memory>

#include "frame/program.h"
#include "hosts/window/window_host.h"
#include "hosts/window/window_options.h"
#include "hosts/window/window_stops.h"
#include "screen/screen.h"

namespace {

constexpr int exitUsage = 2;

int runInWindow(const WindowOptions& options) {
  try {
    const auto host = std::make_unique<WindowHost>(options);
    attachHost(*host);
    runProgram();
  } catch (const WindowClosed&) {
  } catch (const WindowFailure& failure) {
    std::cerr << "quolvane: " << failure.message << "\n";
    return failure.exitStatus;
  }
  return 0;
}

}  // namespace

int runWindow(const std::vector<std::string>& arguments) {
  const auto parsed = parseWindowOptions(arguments);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    std::cerr << "quolvane: " << usage->message << "; see quolvane --help\n";
    return exitUsage;
  }
  const auto& options = std::get<WindowOptions>(parsed);
  if (options.help) {
    std::cout << windowUsage;
    return 0;
  }
  return runInWindow(options);
}
