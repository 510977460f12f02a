// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings/commands_at.h"

#include "screen/screen.h"

void drawCommandsAt(Screen& screen, double x, double y, std::string_view commands) {
  setPixel(screen, x, y, 0);
  drawCommands(screen, commands);
}
