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
// Asyncify. Any of its calls may turn it true (a closed window, a page that starts afresh, a script at
// its end, a walk at its limit, a frame that cannot be written), and then it stays true; a waitForKey
// under way returns then, and a pause at the latest when it is over. From then on the core asks the
// host for nothing but stopped and the date: the calls below present no more frames, pauses return at
// once, and every key wait and key poll reads Esc. So the title's pauses pass, the line entry and the
// "?" are cancelled, walks and searches stop, and the command loop returns without running the key.
// What the core paints on its way out is never shown: a host that keeps a picture keeps the last one
// presented, the frame of the wait where it stopped.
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

// Each shows the host the screen first, so that it sees every frame a person could see.
std::string readKey(const Screen& screen, Host& host);
// Whether a key waits, for work that stops at one; a stopped host's Esc always waits.
bool keyWaiting(const Screen& screen, Host& host);
// Waits until a key waits, then reads it: the command loop's and the line entry's wait.
std::string waitKey(const Screen& screen, Host& host);
void pause(const Screen& screen, Host& host, double seconds);
