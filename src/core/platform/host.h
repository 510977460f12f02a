// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct Screen;

// The timer of the original machine ticks about 18.2 times a second; `pause` counts in its ticks.
inline constexpr double ticksPerSecond = 18.2065;

// Where the screen surface meets the world. The core calls `present` each time it pauses or asks for a
// key, so a host sees every frame a person could see; it decides itself how often to show one. The
// screen stays in place while the program runs, so a host may keep a pointer to it between calls.
class Host {
 public:
  virtual ~Host() = default;
  virtual void present(const Screen& screen) = 0;
  virtual bool keyWaiting() = 0;
  // One key without waiting: empty, its character, or NUL followed by its scan code.
  virtual std::string readKey() = 0;
  // Blocks until a key may be waiting; the caller checks keyWaiting again.
  virtual void waitForKey() = 0;
  virtual void pause(double ticks) = 0;
  // Today as mm-dd-yyyy.
  virtual std::string dateText() = 0;
  // True once the host ends the program where it waits, as Q would; the command loop asks after each
  // key wait. Until then the host keeps Esc waiting, which leaves any entry and stops any walk.
  virtual bool stopped() { return false; }
};

// Each shows the host the screen first, so that it sees every frame a person could see.
std::string readKey(const Screen& screen, Host& host);
// Waits until a key waits, then reads it: the command loop's and the line entry's wait.
std::string waitKey(const Screen& screen, Host& host);
void pause(const Screen& screen, Host& host, double seconds);
