#pragma once

#include <array>
#include <cstdint>

#include "screen/line_raster.h"

// A line as last painted whole or repaired, and the damage count it was up to date with then.
struct RememberedLine {
  AxisLine line{};
  int colour = -1;
  std::uint64_t stamp = 0;
};

// A small cache by end points and colour: a miss only costs painting the line whole.
using LineMemo = std::array<RememberedLine, 64>;
