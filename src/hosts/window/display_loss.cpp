// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/display_loss.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"

namespace {

// Xlib allows no more calls on a connection that broke, so the program ends here, in the handler.
int displayWentAway(Display*) {
  report(std::cerr, "the display went away under the window; start quolvane again on a display, or run quolvane --headless");
  std::_Exit(exitDisplayGone);
}

}  // namespace

void endWhenTheDisplayGoes() { XSetIOErrorHandler(displayWentAway); }
