// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/display_loss.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdlib>
#include <iostream>

#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"

namespace {

// Xlib allows no more calls on a connection that broke, so the program ends here, in the handler.
int displayWentAway(Display*) {
  report(std::cerr,
         "the display went away under the window; start quolvane again on a display, or run quolvane --headless");
  std::_Exit(exitDisplayGone);
}

// Xlib's own handler, which prints the error and ends the program; a C callback has no other way to it.
XErrorHandler xlibErrorHandler = nullptr;

// A message to a window that closed in the meantime is no fault of the program's: SDL's answer to a
// client that has gone, or the wake-up SDL sends its own window over a second connection just before
// the window closes, which the server may see after the close. Xlib's handler would end the program
// with a file error's status.
int passOverWindowsGone(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibErrorHandler(display, error);
}

}  // namespace

void endWhenTheDisplayGoes() {
  XSetIOErrorHandler(displayWentAway);
  xlibErrorHandler = XSetErrorHandler(passOverWindowsGone);
}
