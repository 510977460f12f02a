#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen/raster.h"
#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

// A run of one row that the fill has claimed, first to last column.
struct Span {
  std::uint16_t row;
  std::uint16_t first;
  std::uint16_t last;
};

// A run is claimed whole, up to the pixels that close it, so the claimed runs of a row are parted by
// border pixels of the picture: at most half a row's width of them. Static, so a fill never allocates.
std::array<Span, frameWidth / 2 * frameHeight> spans;

// While a fill runs, its claimed runs are painted in the border colour: one comparison then tells an open
// pixel from a closed one, and the pixels of other colours, the fill colour among them, stay open.
struct Fill {
  std::uint8_t* pixels;
  std::uint8_t border;
  std::size_t spanCount;
};

std::uint8_t* rowStart(const Fill& fill, int row) { return fill.pixels + static_cast<std::ptrdiff_t>(row) * frameWidth; }

// Where the first nonzero byte of a nonzero word lies, counted in memory order.
int firstNonZeroByte(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::countr_zero(word) / 8;
  } else {
    return std::countl_zero(word) / 8;
  }
}

// The first column from `column` before `end` that is open, or `end`; eight pixels at a time.
int firstOpen(const std::uint8_t* line, int column, int end, std::uint8_t border) {
  const std::uint64_t borderBytes = 0x0101010101010101 * border;
  for (; column + 8 <= end; column += 8) {
    std::uint64_t word;
    std::memcpy(&word, line + column, sizeof word);
    if (const std::uint64_t differing = word ^ borderBytes) return column + firstNonZeroByte(differing);
  }
  while (column < end && line[column] == border) ++column;
  return column;
}

int firstClosed(const std::uint8_t* line, int column, std::uint8_t border) {
  const void* found = std::memchr(line + column, border, static_cast<std::size_t>(frameWidth - column));
  return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - line) : frameWidth;
}

// Claims the whole open run through the open pixel at `column` and queues it; returns its last column.
int claimRun(Fill& fill, int row, int column) {
  std::uint8_t* line = rowStart(fill, row);
  int first = column;
  while (first > 0 && line[first - 1] != fill.border) --first;
  const int end = firstClosed(line, column, fill.border);
  std::memset(line + first, fill.border, static_cast<std::size_t>(end - first));
  spans[fill.spanCount++] = {static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(first),
                             static_cast<std::uint16_t>(end - 1)};
  return end - 1;
}

// Claims every open run of `row` that touches the columns first to last.
void claimRunsTouching(Fill& fill, int row, int first, int last) {
  if (row < 0 || row >= frameHeight) return;
  const std::uint8_t* line = rowStart(fill, row);
  for (int column = first; (column = firstOpen(line, column, last + 1, fill.border)) <= last;) {
    column = claimRun(fill, row, column) + 1;
  }
}

}  // namespace

// A scanline fill over a queue of claimed runs; it takes in every pixel 4-connected to the seed that is not
// of the border colour, and paints them in the fill colour once the queue is done.
void fillArea(double x, double y, double fill, double border) {
  const PixelPoint seed = worldToPixel(x, y);
  if (!(seed.x >= 0 && seed.x < frameWidth && seed.y >= 0 && seed.y < frameHeight)) return;
  const int seedRow = static_cast<int>(seed.y);
  const int seedColumn = static_cast<int>(seed.x);
  Fill area{surface().frame.pixels.data(), static_cast<std::uint8_t>(lowColourBits(border)), 0};
  if (rowStart(area, seedRow)[seedColumn] == area.border) return;
  claimRun(area, seedRow, seedColumn);
  for (std::size_t next = 0; next < area.spanCount; ++next) {
    const Span span = spans[next];
    claimRunsTouching(area, span.row - 1, span.first, span.last);
    claimRunsTouching(area, span.row + 1, span.first, span.last);
  }
  const auto fillColour = static_cast<std::uint8_t>(lowColourBits(fill));
  for (std::size_t i = 0; i < area.spanCount; ++i) {
    std::memset(rowStart(area, spans[i].row) + spans[i].first, fillColour, spans[i].last - spans[i].first + 1u);
  }
}
