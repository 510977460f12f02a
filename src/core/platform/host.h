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
//
// A host ends a run by answering `stopped`, never by throwing: the page's waits cannot unwind through
// Asyncify. Any call may turn it true (a closed window, a restarted page, a script at its end or a walk
// at its limit), and it stays true. The core goes through the calls below and never asks the host again:
// it presents nothing more, a pause returns at once, and every key wait and poll reads Esc. So the line
// entry and the "?" are cancelled, walks and searches stop, and the command loop returns without
// running the key; no wait of the core waits twice. What the core paints on the way out is never
// shown: a host that keeps a picture keeps the last one it was presented, the frame of the wait where
// it stopped.
class Host {
 public:
  virtual ~Host() = default;
  virtual void present(const Screen& screen) = 0;
  virtual bool keyWaiting() = 0;
  // One key without waiting: empty, its character, or NUL followed by its scan code.
  virtual std::string readKey() = 0;
  // Blocks until a key may be waiting, or the host stops; the caller checks keyWaiting again.
  virtual void waitForKey() = 0;
  virtual void pause(double ticks) = 0;
  // Today as mm-dd-yyyy.
  virtual std::string dateText() = 0;
  virtual bool stopped() { return false; }
};

// What every key wait and poll reads once the host has stopped.
inline constexpr char stopKey[] = "\x1b";

// Each shows the host the screen first, so that it sees every frame a person could see.
std::string readKey(const Screen& screen, Host& host);
// Whether a key waits, for work that stops at one; a stopped host's Esc always waits.
bool keyWaiting(const Screen& screen, Host& host);
// Waits until a key waits, then reads it: the command loop's and the line entry's wait.
std::string waitKey(const Screen& screen, Host& host);
void pause(const Screen& screen, Host& host, double seconds);
