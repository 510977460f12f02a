/*
 * Starts a headless run when --headless stands anywhere among the arguments; otherwise opens the
 * window or, in a build without QUOLVANE_WINDOW, says so on standard error and returns 2.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#ifdef QUOLVANE_WINDOW
#include "hosts/window/window_run.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (std::find(arguments.begin(), arguments.end(), "--headless") != arguments.end()) {
    return runHeadless(arguments, std::cout, std::cerr);
  }
#ifdef QUOLVANE_WINDOW
  return runWindow(arguments);
#else
  std::cerr << "quolvane: the desktop window isn't built yet; run quolvane --headless (see --headless --help)\n";
  return 2;
#endif
}
