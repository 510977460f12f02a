// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Presses keys with XTest and times how soon a window's pixels answer: the first change, and the
// last change before they stay still for the settle time.
//   key_latency WINDOW-ID SETTLE-MS KEYSYM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Asks for the size on each call, so a resized window gives a vector of another length and counts
// as changed.
std::vector<char> windowPixels(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // Copies the bytes because XDestroyImage frees the image's data.
  std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
  XDestroyImage(image);
  return pixels;
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void pressKey(Display* display, const char* keysym) {
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym));
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  // Xlib queues requests; flushing sends the press and the release now, close to the start time
  // that measure took.
  XFlush(display);
}

// Polls the pixels until none has changed for the settle time. With a settle time of 200, changes
// seen at 12 and 40 ms give first 12 and last 40, and the call ends at about 240. The times are no
// finer than one capture takes. If nothing changes, both print as -1.0.
void measure(Display* display, Window window, double settle, const char* keysym) {
  // Taken before the key is pressed, so that even an immediate answer differs from it.
  std::vector<char> shown = windowPixels(display, window);
  const auto start = Clock::now();
  pressKey(display, keysym);
  double first = -1;
  double last = -1;
  auto still = Clock::now();
  while (millisecondsSince(still) < settle) {
    std::vector<char> now = windowPixels(display, window);
    if (now == shown) continue;
    last = millisecondsSince(start);
    if (first < 0) first = last;
    shown = std::move(now);
    // Each change starts the settle time anew, so it must be shorter than the gap between changes
    // that repeat by themselves, such as a blinking cursor.
    still = Clock::now();
  }
  std::printf("%-10s first change %7.1f ms, last change %7.1f ms\n", keysym, first, last);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: key_latency WINDOW-ID SETTLE-MS KEYSYM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "key_latency: cannot open the display\n");
    return 1;
  }
  // Base 0 accepts the window id in decimal or, with 0x in front, in hexadecimal.
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const double settle = std::atof(argv[2]);
  // Each key waits until the window has settled after the one before, so their answers do not mix.
  for (int index = 3; index < argc; ++index) measure(display, window, settle, argv[index]);
  XCloseDisplay(display);
  return 0;
}
