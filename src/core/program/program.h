// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/shown_page.h"
#include "platform/host.h"
#include "program/program_state.h"
#include "screen/screen.h"

// One run of the program: the host that shows its screen and feeds it keys, the screen, and the state
// that the command loop runs on. Made fresh for each run, as in Program{host}.run().
struct Program {
  // A start after the title is drawn but never shown, so the screen is as the title leaves it.
  enum class Start { withTitle, afterTitle };

  explicit Program(Host& programHost) : host(programHost) {}

  Host& host;
  Screen screen;
  ProgramState state;
  // What the screen shows at each key wait, for a host to name or describe.
  ShownPage shown;

  // Start-up and the command loop; returns when the user ends the program with Q, or the host stops it.
  void run(Start start = Start::withTitle);
};
