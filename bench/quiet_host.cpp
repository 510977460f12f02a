// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiet_host.h"

#include "screen/screen.h"
#include "screen/vector_font.h"

void openQuietScreen() {
  static QuietHost host;
  attachHost(host);
  openGraphicsScreen();
  loadGlyphs();
  setColour(15, 8);
}
