// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_run.h"

#include <iostream>
#include <memory>

#include "program/program.h"
#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/window/display_loss.h"
#include "hosts/window/window_host.h"
#include "hosts/window/window_failure.h"

int runWindow(const WindowOptions& options) {
  try {
    const auto host = std::make_unique<WindowHost>(options);
    // Once SDL has opened the display, so that no handler of SDL's replaces it.
    endWhenTheDisplayGoes();
    const auto program = std::make_unique<Program>(*host);
    program->run();
  } catch (const WindowFailure& failure) {
    report(std::cerr, failure.message);
    return failure.exitStatus;
  }
  return exitDone;
}
