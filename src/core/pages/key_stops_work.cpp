// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/key_stops_work.h"

#include <string>
#include <string_view>

#include "notation/colour_roles.h"
#include "platform/host.h"
#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

// In the messages' colour over the whole row; the text cursor and colour stay where the work found them.
void showWorkingLine(Screen& screen) {
  const TextCursor cursor = screen.textCursor;
  const int colour = screen.textColour;
  // Named first: clang 14 crashes on a _cp437 literal handed straight to std::string.
  constexpr std::string_view words = "Zerlegen läuft noch; eine Taste bricht es ab"_cp437;
  std::string line(words);
  line.resize(textColumns, ' ');
  printAt(screen, workingLineRow, 1, messageColour, line);
  setColour(screen, colour);
  screen.textCursor = cursor;
}

}  // namespace

WorkHook keyStopsWork(Screen& screen, Host& host) {
  return {workBetweenKeyChecks, [&screen, &host, checks = std::uint64_t{0}]() mutable {
            if (++checks == workBeforeWorkingLine / workBetweenKeyChecks) showWorkingLine(screen);
            return !keyWaiting(screen, host);
          }};
}
