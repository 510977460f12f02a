// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <climits>
#include <optional>

#include "screen/line_raster.h"
#include "screen/screen.h"

namespace {

struct Step {
  long long dx = 0;
  long long dy = 0;
};

// The moves as unit steps in pixel directions; y grows downward, so "u" goes up.
std::optional<Step> moveStep(char letter) {
  switch (letter) {
    case 'u': return Step{0, -1};
    case 'd': return Step{0, 1};
    case 'l': return Step{-1, 0};
    case 'r': return Step{1, 0};
    case 'e': return Step{1, -1};
    case 'f': return Step{1, 1};
    case 'g': return Step{-1, 1};
    case 'h': return Step{-1, -1};
    default: return std::nullopt;
  }
}

struct Count {
  bool present = false;
  bool fits = true;
  long long value = 0;
};

// The decimal digits at `position`, all of them, even when they make too large a number.
Count readCount(std::string_view commands, std::size_t& position) {
  Count count;
  for (; position < commands.size() && commands[position] >= '0' && commands[position] <= '9'; ++position) {
    count.present = true;
    count.value = count.value * 10 + (commands[position] - '0');
    if (count.value > INT_MAX) {
      count.fits = false;
      count.value = INT_MAX;
    }
  }
  return count;
}

struct Prefixes {
  bool blank = false;
  bool stay = false;
};

void move(Screen& screen, Step step, long long count, Prefixes prefixes) {
  const long long scale = screen.drawingScale;
  const PixelPoint from = screen.graphicsCursor;
  // Integer division cuts toward zero, as the scale rule wants.
  const PixelPoint to{from.x + static_cast<double>(step.dx * count * scale / 4),
                      from.y + static_cast<double>(step.dy * count * scale / 4)};
  if (!prefixes.blank) rasterLine(screen.frame, from, to, screen.drawingColour);
  if (!prefixes.stay) screen.graphicsCursor = to;
}

// A malformed command (unknown letter, count too large, colour or scale without a value) does nothing.
void runCommand(Screen& screen, char letter, Count count, Prefixes prefixes) {
  if (!count.fits) return;
  if (const auto step = moveStep(letter)) {
    move(screen, *step, count.present ? count.value : 1, prefixes);
    return;
  }
  if (!count.present) return;
  if (letter == 'c') screen.drawingColour = static_cast<int>(count.value & 15);
  if (letter == 's' && count.value >= 1 && count.value <= 255) screen.drawingScale = static_cast<int>(count.value);
}

char lowerLetter(char character) { return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character; }

}  // namespace

void drawCommands(Screen& screen, std::string_view commands) {
  Prefixes prefixes;
  std::size_t position = 0;
  while (position < commands.size()) {
    const char letter = lowerLetter(commands[position++]);
    if (letter == ' ' || letter == ',' || letter == ';') continue;
    const Count count = readCount(commands, position);
    if ((letter == 'b' || letter == 'n') && !count.present) {
      (letter == 'b' ? prefixes.blank : prefixes.stay) = true;
      continue;
    }
    runCommand(screen, letter, count, prefixes);
    prefixes = {};
  }
}
