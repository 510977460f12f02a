// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_manager.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace {

// The window manager lists what it supports on the root window, fullscreen among it.
bool rootSupports(Display* display, const char* name) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom wanted = XInternAtom(display, name, True);
  if (supported == None || wanted == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 1024, False, XA_ATOM, &type,
                                        &format, &count, &left, &data);
  if (status != Success || !data) return false;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  const bool found = format == 32 && std::find(atoms, atoms + count, wanted) != atoms + count;
  XFree(data);
  return found;
}

}  // namespace

bool windowManagerDoesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Other displays than X, such as Wayland, always have a compositor that does.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  return rootSupports(info.info.x11.display, "_NET_WM_STATE_FULLSCREEN");
}
