// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Owns the clipboard and never answers a request for it, as a program that hangs does. Prints
// "owned" once it owns it, then sleeps until it is ended.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "hung_clipboard: cannot open the display\n");
    return 1;
  }
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  XSync(display, False);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fprintf(stderr, "hung_clipboard: cannot own the clipboard\n");
    return 1;
  }
  std::printf("owned\n");
  std::fflush(stdout);
  for (;;) pause();
}
