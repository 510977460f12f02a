#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "screen/raster.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

constexpr std::size_t pixelCount = frameWidth * frameHeight;

// Static, so a fill never allocates. A pixel is claimed once before it is queued, so the queue cannot
// outgrow the frame.
std::bitset<pixelCount> claimed;
std::array<std::uint32_t, pixelCount> pending;
std::size_t pendingCount = 0;

struct FillColours {
  std::uint8_t fill;
  std::uint8_t border;
};

std::size_t indexOf(int row, int column) {
  return static_cast<std::size_t>(row) * frameWidth + static_cast<std::size_t>(column);
}

bool isOpen(std::size_t index, FillColours colours) {
  return !claimed[index] && surface().frame.pixels[index] != colours.border;
}

void claim(std::size_t index) {
  claimed.set(index);
  pending[pendingCount++] = static_cast<std::uint32_t>(index);
}

// Queues the first pixel of every open run of `row` between the columns first and last.
void claimRuns(int row, int first, int last, FillColours colours) {
  if (row < 0 || row >= frameHeight) return;
  bool inRun = false;
  for (int column = first; column <= last; ++column) {
    const bool open = isOpen(indexOf(row, column), colours);
    if (open && !inRun) claim(indexOf(row, column));
    inRun = open;
  }
}

// Widens a queued pixel to the open span around it, fills the span and queues the runs above and below.
void fillSpan(std::size_t index, FillColours colours) {
  const int row = static_cast<int>(index / frameWidth);
  int left = static_cast<int>(index % frameWidth);
  int right = left;
  while (left > 0 && isOpen(indexOf(row, left - 1), colours)) claimed.set(indexOf(row, --left));
  while (right < frameWidth - 1 && isOpen(indexOf(row, right + 1), colours)) claimed.set(indexOf(row, ++right));
  auto& pixels = surface().frame.pixels;
  for (int column = left; column <= right; ++column) pixels[indexOf(row, column)] = colours.fill;
  claimRuns(row - 1, left, right, colours);
  claimRuns(row + 1, left, right, colours);
}

}  // namespace

// Fills through every colour but the border, the fill colour included; the claimed bitmap ends the spread.
void fillArea(double x, double y, double fill, double border) {
  const PixelPoint seed = worldToPixel(x, y);
  if (!(seed.x >= 0 && seed.x < frameWidth && seed.y >= 0 && seed.y < frameHeight)) return;
  const std::size_t seedIndex = indexOf(static_cast<int>(seed.y), static_cast<int>(seed.x));
  const FillColours colours{static_cast<std::uint8_t>(lowColourBits(fill)), static_cast<std::uint8_t>(lowColourBits(border))};
  if (surface().frame.pixels[seedIndex] == colours.border) return;
  claimed.reset();
  pendingCount = 0;
  claim(seedIndex);
  while (pendingCount > 0) fillSpan(pending[--pendingCount], colours);
}
