// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_run.h"

#include <iostream>
#include <memory>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/window/display_loss.h"
#include "hosts/window/window_failure.h"
#include "hosts/window/window_host.h"
#include "program/program.h"

int runWindow(const WindowOptions& options) {
  try {
    // Before SDL opens the display: SDL keeps the handlers it finds, calls them from its own and puts
    // them back before it closes its connections in SDL_Quit, where an error may still arrive.
    endWhenTheDisplayGoes();
    const auto host = std::make_unique<WindowHost>(options);
    const auto program = std::make_unique<Program>(*host);
    program->run();
  } catch (const WindowFailure& failure) {
    report(std::cerr, failure.message);
    return failure.exitStatus;
  }
  return exitDone;
}
